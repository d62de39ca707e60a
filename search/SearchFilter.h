#pragma once
#include <cstdint>

struct FolderEntry;

// Bounds of one search. Sizes are strict (0 = no bound); times are inclusive
// FILETIME counts (100 ns since 1601-01-01, UTC) in force only with their flag.
struct SearchCriteria
{
    uint64_t smallerThan = 0;
    uint64_t largerThan = 0;
    bool useBefore = false;
    bool useAfter = false;
    uint64_t beforeTime = 0;
    uint64_t afterTime = 0;
};

// True when the entry's size and last-write time lie within the bounds in force.
bool PassesSizeAndDate(const FolderEntry& entry, const SearchCriteria& criteria);
