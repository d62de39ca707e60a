#pragma once
// A top-level window's place as it is kept between runs.
#include <windows.h>

#include "settings/StoredPlacement.h"

// The window's rectangle when neither maximized nor minimized, in screen
// coordinates, and whether it is maximized (or minimized from maximized).
StoredPlacement ReadWindowPlace(HWND window);

// Puts window at placement, maximized over it when placement says so,
// when its title bar would lie on a monitor there is now; false, with the
// window unchanged, otherwise.
bool MoveToStoredPlace(HWND window, const StoredPlacement& placement);
