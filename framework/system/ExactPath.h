#pragma once
// One exact path for every file-system call: our narrow path (in the
// process's code page) handed to the wide calls with the "\\?\" prefix, so
// that the file system sees a name exactly as the walk listed it: trailing
// blanks and dots, device names such as "aux.txt", and paths beyond MAX_PATH.
#include <string>

// The wide "\\?\" form of path ("\\?\UNC\server\share\..." for a share). A
// path that is not complete as it stands (relative, drive-relative, with "/",
// "." or "..") is first resolved by the platform's rules. Empty when the text
// does not convert or does not resolve.
std::wstring ExactPath(const char* path);

// The folder that the user typed, trimmed and made absolute as the platform
// resolves it (relative parts, "/", "." and ".."; a blank folder is the
// current folder), ending in a backslash, so that names found in it can be
// joined to it as they are. Empty when it does not resolve.
std::string ResolveTypedFolder(const char* typed);
