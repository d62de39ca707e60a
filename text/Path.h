#pragma once
// The one rule for joining a folder and a name into a path.
#include "text/TextBuffer.h"

// path, then one backslash unless path is empty or already ends in one, then
// name. path is taken as it is (names found on disk may begin with a blank).
void AppendPathName(CTextBuffer& path, const char* name);

// base trimmed, then AppendPathName: the name alone when base is empty or blank.
CTextBuffer JoinPath(const char* base, const char* name);
