#pragma once
// Message boxes of a program: top-level "#32770" windows of its process with
// the program's name as caption and their text in the static 0xFFFF. A test
// answers them as a user would, with a click on a button.
#include "support/Wait.h"

#include <windows.h>

#include <string>

// A visible message box of process pid captioned caption, other than except
// (a dialog with the same caption); nullptr when there is none now.
HWND FindMessageBox(DWORD pid, const std::string& caption, HWND except = nullptr);

// The box's text as the static shows it (Wine keeps a trailing line feed).
std::string MessageBoxText(HWND box);

bool HasButton(HWND box, int button);

// Posts a click on button (IDOK, IDYES, IDNO), so that whatever the program
// does next cannot block the test, and waits until the box has gone.
// Throws CDriverError when the box has no such button or stays open.
void AnswerMessageBox(HWND box, int button);
