#pragma once
// One directory entry as a folder's enumeration reports it, and the
// attribute bits that decide whether the walk lists or enters it.
#include <cstddef>
#include <cstdint>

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
