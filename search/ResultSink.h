#pragma once
// Where the walk puts the files it lists.
#include <cstdint>

// What the walk's enumeration told of a found file besides its path.
struct FoundFacts
{
    uint64_t size;
    uint64_t lastWriteTime; // FILETIME as one 64-bit count, UTC
};

// One file the walk lists: its path below the searched folder and its facts.
struct FoundFile
{
    const char* path;
    FoundFacts facts;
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
