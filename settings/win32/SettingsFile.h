#pragma once
// The main dialog's settings in "Sorvane.ini" (section "CSorvaneDlg"), read
// and written by the rules of the platform's profile calls, but each write
// whole or not at all, and a file of the legacy code page read as meant.
#include <string>
#include <vector>

#include "settings/SettingsIni.h"

// A key to read and the bytes its value is read into, with the NUL.
struct SettingsKey
{
    std::string name;
    int capacity;
};

// Reads the values of keys from the file at path, each cut between whole
// characters to its capacity; a missing file or key reads as empty. A value
// that is not valid UTF-8 under a UTF-8 process is read in the legacy code
// page. Never writes.
SettingsMap LoadSettingsFile(const char* path, const std::vector<SettingsKey>& keys);

// Sets the keys of entries in the file at path (WriteSettingsValues), keeping
// every other section and line as the profile calls keep them. The file is
// replaced whole (WholeFileWrite.h), and left alone when nothing changed.
// False when it could not be read or replaced: it is then as it was.
bool SaveSettingsFile(const char* path, const SettingsEntries& entries);
