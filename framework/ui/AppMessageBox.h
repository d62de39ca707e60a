#pragma once
// The application's message box: the caption is the executable's name without
// its extension; OK boxes carry the exclamation icon, Yes/No boxes the question
// icon. The application's main window owns it and is disabled while it is up.
// Returns the button pressed (IDOK, IDYES, IDNO).
#include <windows.h>

int AppMessageBox(const char* text, UINT type = MB_OK);

// Inside a catch at a boundary where the platform calls the program: tells
// the user that the action was not completed, and why, for the exception
// being handled.
void TellOfUnfinishedAction() noexcept;

// The executable's file name without folder and extension ("Sorvane").
const char* AppName();
