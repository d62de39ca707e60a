#pragma once
// Where a report file goes.
#include "text/TextBuffer.h"

// The folder part of settingsPath, backslash included, followed by fileName:
// where the reports go. Just fileName when settingsPath has no folder part.
CTextBuffer MakeReportPath(const char* settingsPath, const char* fileName);
