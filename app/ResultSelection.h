#pragma once
// The selection of the main dialog's result list, and what follows it.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/ui/ListBox.h"

// Enables the dialog's Delete, Report, Open and Text For Search buttons
// while entries of results are selected.
void UpdateActionButtons(HWND dialog, const CListBox& results);
// Full paths of the selected entries, in list order, each joined to folder
// (JoinPath).
std::vector<std::string> GetSelectedPaths(const CListBox& results, const char* folder);
