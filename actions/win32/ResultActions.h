#pragma once
// What the main dialog does with the entries selected in its result list
// (1008). All run on the user-interface thread. searchedFolder is the folder
// of the search that filled the list: entries are relative to it.
#include <windows.h>

// Enables Delete, Report, Open and Text For Search while entries are selected.
void UpdateActionButtons(HWND dialog);
// Writes "report.txt" next to the settings file and opens it.
void ReportSelectedFiles(HWND dialog, const char* searchedFolder);
// Searches the selected files for the text of 1010; writes and opens "find.txt".
void SearchTextInSelectedFiles(HWND dialog, const char* searchedFolder);
// Opens every selected file with its associated application.
void OpenSelectedFiles(HWND dialog, const char* searchedFolder);
// Opens the list's entry at index as Open opens a single selected file.
void OpenListedFile(HWND dialog, const char* searchedFolder, int index);
// Deletes the selected files after an access test and a confirmation.
// True when the user confirmed: the caller then rearms the search timer.
bool DeleteSelectedFiles(HWND dialog, const char* searchedFolder);
