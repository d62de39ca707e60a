#pragma once
// Showing found files in their folders: one window per folder, not one per file.
#include <string>
#include <vector>

// The first of paths in each folder (the text before a path's last
// backslash, compared as it stands), in the order of paths. A path without
// a backslash is a folder of its own.
std::vector<std::string> FirstPathPerFolder(const std::vector<std::string>& paths);
