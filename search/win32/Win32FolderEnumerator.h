#pragma once
// The walk's folder enumeration over FindFirstFileExW / FindNextFileW, each
// path taken exactly as the walk built it ("\\?\" form), with names in the
// process's code page. A name without an exact form there is handed on
// empty: under its mangled form it could stand for another file. A folder's
// identity is its volume's serial number and its file index.
#include "search/FolderEnumerator.h"
#include "search/NamePattern.h"

class CWin32FolderEnumerator : public IFolderEnumerator
{
public:
    std::unique_ptr<IFolderEnumeration> Open(const char* pattern) override;
    bool Identify(const char* folder, FolderIdentity& identity) override;
};

// The encoding of the names that the enumeration reports and of every
// narrow text of the process: that of its code page.
NameEncoding ProcessNameEncoding();
