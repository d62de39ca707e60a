#pragma once
// The application's message box: the caption is the executable's name without
// its extension; OK boxes carry the exclamation icon, Yes/No boxes the question
// icon. The owner (the window the box speaks for; null for none) is disabled
// while it is up. Returns the button pressed (IDOK, IDYES, IDNO).
#include <windows.h>

int AppMessageBox(HWND owner, const char* text, UINT type = MB_OK);

// Inside a catch at a boundary where the platform calls the program: tells
// the user that the action was not completed, and why, for the exception
// being handled.
void TellOfUnfinishedAction(HWND owner) noexcept;

// The executable's file name without folder and extension ("Sorvane").
const char* AppName();
