#pragma once
// What the actions need to know of one file, from the file system.
#include <cstdint>

struct FileFacts
{
    uint64_t size;
    uint64_t lastWriteTicks; // FILETIME, UTC, as one number
};

// Looks path up with FindFirstFileA, closing the search at once. False when
// the file does not exist or cannot be reached.
bool QueryFile(const char* path, FileFacts& facts);
