#pragma once
// A drag with the left mouse button, as the user's hand makes it: through
// the system's input queue, so that the programs see the button held in
// their key state and the pointer where it is. Input goes to the window
// under the pointer when it is queued unless a window has captured the
// mouse: a test waits for the capture that the program under test takes
// (CaptureWindowOf) before it moves the pointer away, as the user's slower
// hand always does.
#include <windows.h>

// Moves the pointer to point and presses the left button there.
void PressMouse(POINT point);

// Moves the pointer from from to to in steps.
void MoveMouse(POINT from, POINT to, int steps = 8);

// Releases the left button at point.
void ReleaseMouse(POINT point);

// The window that has captured the mouse on the thread, or null.
HWND CaptureWindowOf(DWORD threadId);
