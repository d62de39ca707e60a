#pragma once
// What one search looks for: built once by the dialog, then read, unchanged,
// by the worker and the walk.
#include <cstdint>
#include <optional>
#include <string>

#include "search/NamePattern.h"

struct FolderEntry;

struct SearchQuery
{
    // The folder whose tree is searched, complete; the walk trims it, and
    // takes a blank one for the current folder.
    std::string folder;
    // Matched against every file's name, as typed: one pattern, or several
    // separated by ";" (CNamePatternList::NameFilter).
    std::string namePattern;
    // Patterns separated by ";": a file whose name matches one is not
    // listed, a folder whose name matches one is not entered. Empty for none.
    std::string excludePattern;
    // Hidden, system and compressed files and folders are listed and
    // entered like any other; device entries never are.
    bool includeHidden = false;
    // Of the folder, the name pattern and the names the walk meets.
    NameEncoding encoding = NameEncoding::SingleByte;
    // Strict size bounds in bytes; 0 for none.
    uint64_t smallerThan = 0;
    uint64_t largerThan = 0;
    // Inclusive bounds on the last-write time as FILETIME counts (100 ns
    // since 1601-01-01, UTC); none when the date is not in force.
    std::optional<uint64_t> before;
    std::optional<uint64_t> after;
};

// True when the entry's size and last-write time lie within the query's bounds.
bool PassesSizeAndDate(const FolderEntry& entry, const SearchQuery& query);
