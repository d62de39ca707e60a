#pragma once
// Open: the selected files, each with the application registered for it.
#include <string>
#include <vector>

// Launches every file at paths, in order, whatever happened to the one
// before. Why each file that could not be launched was not, in that order;
// empty when every launch worked.
std::vector<std::string> OpenFiles(const std::vector<std::string>& paths);
