#pragma once
// A tree big enough that searching it takes a while under Wine, generated
// once into the temp folder and reused by every later test (also by later
// test programs in the same prefix).
#include <string>
#include <vector>

struct LargeTree
{
    std::string root;
    // Every file's path relative to root, sorted by std::sort.
    std::vector<std::string> entries;
};

// Two levels of folders, groups x foldersPerGroup, each folder holding
// filesPerFolder empty ".txt" files: "g00\d00000\f00000.txt". Many small
// folders make a slow walk (under Wine about a second for the default shape,
// generated in about four); Wine creates an entry in a big folder slowly.
const LargeTree& SharedLargeTree(int groups = 100, int foldersPerGroup = 200, int filesPerFolder = 2);
