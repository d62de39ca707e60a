#pragma once
// Turning a result entry back into the full path of its file.
#include "text/TextBuffer.h"

// folder (trimmed) and entry joined by one backslash; the entry alone when
// the folder is empty or blank. Same rule as the scan's JoinPath.
CTextBuffer MakeEntryPath(const char* folder, const char* entry);

// The folder part of settingsPath, backslash included, followed by fileName:
// where the reports go. Just fileName when settingsPath has no folder part.
CTextBuffer MakeReportPath(const char* settingsPath, const char* fileName);
