#pragma once
// What the main dialog does with the selected results, given as full paths,
// and what it tells the user about it in message boxes. All run on the
// user-interface thread. settingsPath is the settings file's: the reports
// are written beside it.
#include <string>
#include <vector>

#include "actions/TextSearchOptions.h"

// Writes "report.txt" and opens it.
void ReportSelectedFiles(const std::vector<std::string>& paths, const char* settingsPath);
// Searches the files for text as options say; writes and opens "find.txt".
// An empty text does nothing.
void SearchTextInSelectedFiles(const char* text, const TextSearchOptions& options,
                               const std::vector<std::string>& paths, const char* settingsPath);
// Opens every file with its associated application.
void OpenSelectedFiles(const std::vector<std::string>& paths);
// Shows each folder of the files once in the system's file manager, its
// first file among paths selected there.
void ShowSelectedFilesInFolders(const std::vector<std::string>& paths);
// Deletes the files after an access test and a confirmation. True when the
// user confirmed: the caller then rearms the search timer.
bool DeleteSelectedFiles(const std::vector<std::string>& paths);
