#pragma once
// How the walk reads folders: the Win32 side (or a test's fake tree)
// implements these.
#include <cstdint>
#include <memory>

#include "search/FolderEntry.h"

// An open enumeration of one folder; destroying it closes it.
class IFolderEnumeration
{
public:
    virtual ~IFolderEnumeration() = default;
    // Fills the next entry, the first one included; false when none is left
    // or on any error.
    virtual bool Next(FolderEntry& entry) = 0;
};

// Which folder a path leads to, links followed: the same for a folder and
// for every link to it.
struct FolderIdentity
{
    uint64_t volume;
    uint64_t file;

    bool operator==(const FolderIdentity& other) const { return volume == other.volume && file == other.file; }
};

class IFolderEnumerator
{
public:
    virtual ~IFolderEnumerator() = default;
    // Opens the enumeration of "folder\*" (or "*"), taking every name in the
    // path exactly as written; null when the folder cannot be enumerated.
    // Every entry is reported, "." and ".." among them where the folder has them.
    virtual std::unique_ptr<IFolderEnumeration> Open(const char* pattern) = 0;
    // The identity of the folder that folder ("" for the current folder)
    // leads to; false when it cannot be opened.
    virtual bool Identify(const char* folder, FolderIdentity& identity) = 0;
};
