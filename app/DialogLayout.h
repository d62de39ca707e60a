#pragma once
// Keeping the stretchable controls of a resized dialog at its edges.
#include <windows.h>

// Moves the right edge of the dialog's control id to 6 pixels inside the
// dialog's client area; a control that has to shrink keeps at least 19 pixels
// of client width. A missing or hidden control is left alone.
void StretchToRightEdge(HWND dialog, int id);
