#include "actions/ReportPath.h"

CTextBuffer MakeReportPath(const char* settingsPath, const char* fileName)
{
    // The folder part keeps its own separator (a backslash, or the colon of
    // "D:"), so the name follows it directly.
    CTextBuffer path;
    path.AssignDirectoryPart(settingsPath);
    path.Append(fileName);
    return path;
}
