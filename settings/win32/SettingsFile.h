#pragma once
// The main dialog's criteria in "Sorvane.ini" (section "CSorvaneDlg"), read
// and written by the rules of the platform's profile calls, but each write
// whole or not at all, and a file of the legacy code page read as meant.
#include <optional>

#include "settings/SettingsIni.h"
#include "settings/StoredPlacement.h"

// Reads the values of the keys of SettingsIni.h from the file at path, each
// cut between whole characters to the length a control shows (an option to
// the length its parsing looks at); a missing file or key reads as empty.
// A value that is not valid UTF-8 under a UTF-8 process is read in the
// legacy code page. Never writes.
SettingsMap LoadSettingsFile(const char* path);

// Writes all twelve keys to the file at path (WriteSettingsValues), keeping
// every other section and line as the profile calls keep them. The file is
// replaced whole (WholeFileWrite.h), and left alone when nothing changed.
// False when it could not be read or replaced: it is then as it was.
bool SaveSettingsFile(const char* path, const SettingsMap& values);

// The window's place stored in the file at path; nothing when the file or
// its keys are missing, cannot be read or hold no placement.
std::optional<StoredPlacement> LoadStoredPlacement(const char* path);

// Sets the three keys of placement in the file at path and keeps the rest
// as SaveSettingsFile does; false, with the file as it was, as there.
bool SaveStoredPlacement(const char* path, const StoredPlacement& placement);
