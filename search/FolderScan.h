#pragma once
// The directory walk, written against three small interfaces that the Win32
// side (or a test) implements. The walk keeps its own stack of open folders,
// so the depth of a tree is bounded by memory, not by the thread's stack.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "search/SearchQuery.h"

// The longest name a folder holds is 255 UTF-16 units, and no unit takes
// more than three bytes in UTF-8.
constexpr size_t kMaxNameBytes = 255 * 3;

// One directory entry as the enumeration reports it.
struct FolderEntry
{
    // The bare name, NUL-terminated; empty when it has no exact form in the
    // walk's encoding (an unpaired surrogate): such an entry can be neither
    // listed nor entered, as any other form would name another file.
    char name[kMaxNameBytes + 1];
    uint32_t attributes;    // FILE_ATTRIBUTE_* bits
    uint64_t size;          // high * 2^32 + low
    uint64_t lastWriteTime; // FILETIME as one 64-bit count, UTC
};

// FILE_ATTRIBUTE_* values, named here as the core has no <windows.h>.
constexpr uint32_t kAttributeHidden = 0x2;
constexpr uint32_t kAttributeSystem = 0x4;
constexpr uint32_t kAttributeDirectory = 0x10;
constexpr uint32_t kAttributeDevice = 0x40;
constexpr uint32_t kAttributeReparsePoint = 0x400; // a link, followed when opened
constexpr uint32_t kAttributeCompressed = 0x800;
// Entries with any of these bits are neither listed nor entered, unless the
// query includes hidden entries: then only devices are skipped.
constexpr uint32_t kSkippedAttributes = kAttributeHidden | kAttributeSystem | kAttributeDevice | kAttributeCompressed;
constexpr uint32_t kSkippedWithHiddenAttributes = kAttributeDevice;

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

// One file the walk lists: its path below the searched folder and what the
// folder's enumeration told of it.
struct FoundFile
{
    const char* path;
    uint64_t size;
    uint64_t lastWriteTime; // FILETIME as one 64-bit count, UTC
};

class IResultSink
{
public:
    virtual ~IResultSink() = default;
    virtual void Clear() = 0;
    virtual long long Count() = 0;
    // The most entries the results hold: once Count reaches it, the next
    // matching name ends the walk.
    virtual long long Capacity() = 0;
    virtual void Add(const FoundFile& file) = 0;
};

class IProgressSink
{
public:
    virtual ~IProgressSink() = default;
    // The size, NUL included, of the buffer that the status text is read
    // into: a longer text would not be read back whole.
    virtual int Capacity() = 0;
    // Copies at most capacity - 1 characters of the status text and a NUL.
    virtual void ReadStatus(char* buffer, int capacity) = 0;
    virtual void WriteStatus(const char* text) = 0;
};

// What one walk works with, besides its query.
struct ScanContext
{
    IFolderEnumerator& folders;
    IResultSink& results;
    IProgressSink& progress;
    const std::atomic<bool>& stop;
};

struct ScanOutcome
{
    // The walk ran to its end (or the start folder could not be
    // enumerated); false when the stop flag or the list limit ended it.
    bool complete;
    // Folders below the start folder that could not be enumerated.
    long long unreadFolders;
};

// Clears the results and walks the tree below the query's folder
// depth-first, adding the path below that folder of every file whose name
// matches the name pattern, matches no exclusion and passes the bounds. A
// folder whose name matches an exclusion is not entered; a folder link is
// followed unless it leads back to a folder on the way down to it.
ScanOutcome ScanFolder(const ScanContext& context, const SearchQuery& query);
