#pragma once
// The selection of the main dialog's result list as full paths.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/ui/ListBox.h"

// Full paths of the selected entries, in list order, each joined to folder
// (JoinPath).
std::vector<std::string> GetSelectedPaths(const CListBox& results, const char* folder);
