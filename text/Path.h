#pragma once
// The one rule for joining a folder and a name into a path.
#include <string>

#include "text/TextBuffer.h"

// path, then one backslash unless path is empty or already ends in one, then
// name. path is taken as it is (names found on disk may begin with a blank).
void AppendPathName(std::string& path, const char* name);
void AppendPathName(CTextBuffer& path, const char* name);

// base trimmed, then AppendPathName: the name alone when base is empty or blank.
CTextBuffer JoinPath(const char* base, const char* name);

// The "\\?\" form of a path that is complete as it stands, for the wide file
// calls that then take every name exactly as written (trailing blanks and
// dots, device names, any length): "C:\a" gives "\\?\C:\a", "\\srv\sh\a"
// gives "\\?\UNC\srv\sh\a"; a "\\?\" or "\\.\" path stays as it is. False,
// with verbatim untouched, for every other path: relative, drive-relative,
// rooted without a drive, holding a "/" or a "." or ".." part. Such a path
// must be resolved by the platform first.
bool MakeVerbatimPath(const char* path, CTextBuffer& verbatim);
