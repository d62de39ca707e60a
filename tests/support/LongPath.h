#pragma once
// Files and folders whose names the narrow Win32 path functions would alter
// or refuse: names ending in a dot or a blank, and paths beyond MAX_PATH.
// They are made through "\\?\" paths, which Windows takes as they are
// (RemoveTree of FixtureTree.h removes them).
#include <string>

// "C:\a\b." -> L"\\?\C:\a\b." (the narrow text in the system code page).
std::wstring VerbatimPath(const std::string& absolutePath);
std::wstring WideText(const std::string& narrow);
std::string NarrowText(const std::wstring& wide);

// Creates the folder (its parent must exist). Throws CDriverError.
void CreateFolderVerbatim(const std::string& absolutePath);
// Creates or replaces the file with these bytes. Throws CDriverError.
void WriteFileVerbatim(const std::string& absolutePath, const std::string& bytes);
// True when the file or folder exists under exactly this name.
bool ExistsVerbatim(const std::string& absolutePath);
