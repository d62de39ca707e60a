#pragma once
// Text for other programs to paste.
#include <windows.h>

#include <string>

// Replaces the clipboard's contents with text (narrow, in the process's code
// page) as Unicode text, owned by owner; programs that ask for ANSI text get
// the platform's conversion of it. False, with the clipboard as it was,
// when text does not convert, memory runs out or another program keeps the
// clipboard open; false with it emptied when the platform refuses the text.
bool PutTextOnClipboard(HWND owner, const std::string& text);
