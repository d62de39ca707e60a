#include "actions/win32/FileSystemDeleteOperations.h"

#include <windows.h>

#include "framework/system/ExactPath.h"

bool CFileSystemDeleteOperations::MayWrite(const char* path)
{
    // What the C runtime's write-access test tells, for the exact path.
    const std::wstring exact = ExactPath(path);
    const DWORD attributes = exact.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(exact.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) == 0;
}

bool CFileSystemDeleteOperations::Remove(const char* path)
{
    const std::wstring exact = ExactPath(path);
    return !exact.empty() && DeleteFileW(exact.c_str());
}
