#pragma once
#include <windows.h>

#include "text/TextBuffer.h"

// Shows the shell's folder dialog, preselecting folder's text when it is not
// empty. 1 with folder holding the chosen path, 0 when cancelled (or when
// the choice has no file-system path); folder is then unchanged.
int PickFolder(CTextBuffer& folder);
// The "..." button: picks a folder starting from the text of 1001 and writes
// the choice back into 1001 (which then reports a change, as typing does).
void BrowseForStartFolder(HWND dialog);
