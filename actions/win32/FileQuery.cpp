#include "actions/win32/FileQuery.h"

#include <windows.h>

#include "framework/system/ExactPath.h"
#include "framework/system/FileTimeTicks.h"

bool QueryFile(const char* path, FileFacts& facts)
{
    // Unlike FindFirstFileA, this neither reads "?" and "*" as wildcards nor
    // scans the folder.
    const std::wstring exact = ExactPath(path);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (exact.empty() || !GetFileAttributesExW(exact.c_str(), GetFileExInfoStandard, &data))
        return false;
    facts.size = JoinHighLow(data.nFileSizeHigh, data.nFileSizeLow);
    facts.lastWriteTicks = FileTimeToTicks(data.ftLastWriteTime);
    return true;
}

CFilesReport QueryFiles(const std::vector<std::string>& paths, CFilesProgress& progress)
{
    CFilesReport report;
    for (const std::string& path : paths)
    {
        if (progress.StopRequested())
            break;
        progress.BeginFile();
        FileFacts facts;
        if (QueryFile(path.c_str(), facts))
            report.AddFile(path.c_str(), facts.size, facts.lastWriteTicks);
        else
            report.AddUnreachable(path.c_str());
    }
    return report;
}
