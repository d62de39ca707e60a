#pragma once
// The walk's folder enumeration over FindFirstFileExA / FindNextFileA.
#include "search/FolderScan.h"

class Win32FolderEnumerator : public IFolderEnumerator
{
public:
    std::unique_ptr<IFolderEnumeration> Open(const char* pattern, FolderEntry& first) override;
};
