#pragma once
// What the main dialog does at once with the selected results, given as full
// paths, and what it tells the user about it in message boxes owned by owner. Both run on
// the user-interface thread and ask first before they open more than 15
// windows or programs, as the system's file manager does.
#include <windows.h>

#include <string>
#include <vector>

// Opens every file with its associated application.
void OpenSelectedFiles(HWND owner, const std::vector<std::string>& paths);
// Shows each folder of the files once in the system's file manager, its
// first file among paths selected there.
void ShowSelectedFilesInFolders(HWND owner, const std::vector<std::string>& paths);
