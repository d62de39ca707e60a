#include "actions/win32/FilesReportAction.h"

#include "actions/win32/FileQuery.h"
#include "actions/win32/ReportFile.h"
#include "actions/win32/ResultActions.h"

CFilesReport QueryFiles(const std::vector<std::string>& paths)
{
    CFilesReport report;
    for (const std::string& path : paths)
    {
        FileFacts facts;
        if (QueryFile(path.c_str(), facts))
            report.AddFile(path.c_str(), facts.size, facts.lastWriteTicks);
        else
            report.AddUnreachable(path.c_str());
    }
    return report;
}

void ReportSelectedFiles(const std::vector<std::string>& paths, const char* settingsPath)
{
    const CFilesReport report = QueryFiles(paths);
    WriteAndOpenReport(settingsPath, "report.txt", [&report](IReportOutput& output) { report.Write(output); });
}
