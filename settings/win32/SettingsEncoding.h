#pragma once
// A settings file written in the machine's legacy ANSI code page, read by a
// program whose code page is UTF-8.

// When the process's code page is UTF-8 and the file at path is neither
// valid UTF-8 nor UTF-16, rewrites it once in UTF-8, converted from the legacy
// ANSI code page, so that the profile calls read every value as it was meant.
// Leaves the file as it is when it is missing or cannot be replaced.
void ConvertLegacySettingsFile(const char* path);
