#pragma once
#include <cstdint>

struct FolderEntry;

// Bounds of one search. Sizes are strict (0 = no bound); times are inclusive
// FILETIME counts (100 ns since 1601-01-01, UTC) in force only with their flag.
struct SearchCriteria
{
    uint64_t m_nSmallerThan = 0;
    uint64_t m_nLargerThan = 0;
    bool m_bUseBefore = false;
    bool m_bUseAfter = false;
    uint64_t m_ftBefore = 0;
    uint64_t m_ftAfter = 0;
};

// True when the entry's size and last-write time lie within the bounds in force.
bool PassesSizeAndDate(const FolderEntry& entry, const SearchCriteria& criteria);
