#pragma once
// A shortcut menu shown at a point, its choice returned to the caller.
#include <windows.h>

#include <vector>

struct PopupMenuItem
{
    UINT id; // not 0
    const char* text;
    bool enabled;
};

// Shows items as a menu for owner at place (screen coordinates) until the
// user chooses an item or dismisses the menu. The chosen item's id; 0 when
// none was chosen or the menu could not be made.
UINT ChooseFromPopupMenu(HWND owner, POINT place, const std::vector<PopupMenuItem>& items);
