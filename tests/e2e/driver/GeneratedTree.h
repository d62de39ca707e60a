#pragma once
// Trees of many folders and files for the tests whose walk must take a
// while, made from the Linux side: Wine creates each entry through Win32
// slowly, Linux makes thousands in a second.
#include <string>
#include <vector>

// "g0042": a numbered name as the generated trees use it.
std::string NumberedName(const char* prefix, int number);

// Under root, folders*filesPerFolder empty files in each of groups:
// "<group>\d0042\f0007.txt" (group names without blanks). Their relative
// paths, sorted by std::sort.
// Throws CDriverError when the Linux side cannot make them.
std::vector<std::string> GenerateFolders(const std::string& root, const std::vector<std::string>& groups,
                                         int foldersPerGroup, int filesPerFolder);
