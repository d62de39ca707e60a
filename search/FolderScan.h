#pragma once
// The recursive directory walk, written against three small interfaces that
// the Win32 side (or a test) implements.
#include <atomic>
#include <cstdint>
#include <memory>

#include "search/NamePattern.h"

struct SearchCriteria;

// One directory entry as the enumeration reports it.
struct FolderEntry
{
    char name[260];          // bare name, NUL-terminated
    uint32_t attributes;     // FILE_ATTRIBUTE_* bits
    uint64_t size;           // high * 2^32 + low
    uint64_t lastWriteTime;  // FILETIME as one 64-bit count, UTC
};

// FILE_ATTRIBUTE_* values, named here as the core has no <windows.h>.
constexpr uint32_t kAttributeHidden = 0x2;
constexpr uint32_t kAttributeSystem = 0x4;
constexpr uint32_t kAttributeDirectory = 0x10;
constexpr uint32_t kAttributeDevice = 0x40;
constexpr uint32_t kAttributeCompressed = 0x800;
// Entries with any of these bits are neither listed nor entered.
constexpr uint32_t kSkippedAttributes = kAttributeHidden | kAttributeSystem | kAttributeDevice | kAttributeCompressed;
// The status line is read into a buffer of this size, as GetWindowTextA does.
constexpr int kStatusCapacity = 260;
// The result list holds at most this many entries.
constexpr long long kResultListLimit = 65535;

// An open enumeration of one folder; destroying it closes it.
class IFolderEnumeration
{
public:
    virtual ~IFolderEnumeration() = default;
    // Fills the next entry; false when none is left or on any error.
    virtual bool Next(FolderEntry& entry) = 0;
};

class IFolderEnumerator
{
public:
    virtual ~IFolderEnumerator() = default;
    // Opens "folder\*" (or "*"), filling the first entry; null when the
    // folder cannot be enumerated.
    virtual std::unique_ptr<IFolderEnumeration> Open(const char* pattern, FolderEntry& first) = 0;
};

class IResultSink
{
public:
    virtual ~IResultSink() = default;
    virtual void Clear() = 0;
    virtual long long Count() = 0;
    virtual void Add(const char* entry) = 0;
};

class IProgressSink
{
public:
    virtual ~IProgressSink() = default;
    // Copies at most capacity - 1 characters of the status text and a NUL.
    virtual void ReadStatus(char* buffer, int capacity) = 0;
    virtual void WriteStatus(const char* text) = 0;
};

// What every level of one walk shares.
struct ScanContext
{
    IFolderEnumerator& folders;
    IResultSink& results;
    IProgressSink& progress;
    const SearchCriteria& criteria;
    const char* pattern; // the name filter, exactly as typed
    NameEncoding encoding; // of the names and the filter
    const std::atomic<bool>& stop;
};

// One level of the walk. relativePrefix is null at the top level, which clears
// the results first and trims folder; below it, folder and relativePrefix are
// used as the walk built them. True when the level ran to its end (or could
// not be enumerated), false when the stop flag or the list limit ended it.
bool ScanFolder(const ScanContext& context, const char* folder, const char* relativePrefix);
