#pragma once
// The Browse button beside the start folder.
#include "framework/ui/Edit.h"

// Picks a folder starting from the text of folderEdit and writes the choice
// back into it (which then reports a change, as typing does).
void BrowseForStartFolder(const CEdit& folderEdit);
