#pragma once
// The shell's folder dialog.
#include "text/TextBuffer.h"

// Shows the shell's folder dialog, preselecting folder's text when it is not
// empty. True with folder holding the chosen path; false when cancelled (or
// when the choice has no file-system path), with folder unchanged.
bool PickFolder(CTextBuffer& folder);
