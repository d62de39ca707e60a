#pragma once
// Whether a window may go back to a place it had, on the monitors there are now.
#include <windows.h>

// True when a window with this outer rectangle (screen coordinates) could be
// moved by the user there: a square of its title bar (the strip of caption
// height along its top edge) at least as wide as that strip is high lies
// within the work area of one monitor. False when that monitor has gone or
// the title bar would be off every screen.
bool IsWindowRectReachable(const RECT& window);
