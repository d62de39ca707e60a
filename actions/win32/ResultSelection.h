#pragma once
// Reading the selection of the result list (1008).
#include <windows.h>

#include <string>
#include <vector>

// The text of the list's entry at index; false when there is none.
bool GetListEntry(HWND dialog, int index, std::string& text);
// Texts of the selected entries, in list order; empty when none are selected.
std::vector<std::string> GetSelectedEntries(HWND dialog);
// Full paths of the selected entries, each joined to folder (MakeEntryPath).
std::vector<std::string> GetSelectedPaths(HWND dialog, const char* folder);
