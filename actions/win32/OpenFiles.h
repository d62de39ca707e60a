#pragma once
// Open and Open Containing Folder: the selected files, each with the
// application registered for it, or shown in their folders.
#include <string>
#include <vector>

// Launches every file at paths, in order, whatever happened to the one
// before. Why each file that could not be launched was not, in that order;
// empty when every launch worked.
std::vector<std::string> OpenFiles(const std::vector<std::string>& paths);
// Shows each folder of the files once in the system's file manager, its
// first file among paths selected there; the problems as OpenFiles gives
// them.
std::vector<std::string> ShowFilesInFolders(const std::vector<std::string>& paths);
