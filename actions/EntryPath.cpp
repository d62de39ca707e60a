#include "actions/EntryPath.h"

CTextBuffer MakeEntryPath(const char* folder, const char* entry)
{
    CTextBuffer path(folder);
    path.Trim();
    if (path.GetLength() == 0)
        return CTextBuffer(entry);
    if (path.Text()[path.GetLength() - 1] != '\\')
        path.Append("\\");
    path.Append(entry);
    return path;
}

CTextBuffer MakeReportPath(const char* settingsPath, const char* fileName)
{
    CTextBuffer path;
    path.AssignPathPart(settingsPath, 1, 0);
    path.Append(fileName);
    return path;
}
