#pragma once
// The walk's folder enumeration over FindFirstFileExW / FindNextFileW, with
// names in the process's code page. A name without an exact form there, or
// too long for the entry, is left out: under its mangled or shortened form
// it could stand for another file.
#include "search/FolderScan.h"

class CWin32FolderEnumerator : public IFolderEnumerator
{
public:
    std::unique_ptr<IFolderEnumeration> Open(const char* pattern, FolderEntry& first) override;
};
