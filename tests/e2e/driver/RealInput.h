#pragma once
// Input as the user's mouse and keyboard give it: through the system's input
// queue, to whatever window is under the pointer or has the focus.
#include <windows.h>

#include <initializer_list>

// clicks left clicks at point (screen coordinates), quickly enough to make
// a double-click of two.
void ClickOnScreen(POINT point, int clicks = 1);

// Presses the keys in order and releases them in reverse: {VK_CONTROL, 'A'}.
void PressKeys(std::initializer_list<WORD> keys);

// A point in the first column of a list view's row, in screen coordinates.
POINT ListItemCentreOnScreen(HWND list, int index);
// The centre of a list view's column header, in screen coordinates.
POINT ListHeaderCentreOnScreen(HWND list, int column);

// A right click at point (screen coordinates).
void RightClickOnScreen(POINT point);
