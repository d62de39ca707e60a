/*
 * Searches files for a text and puts the findings into a report file. SearchFiles supplies the
 * text in both its ANSI and its wide form and a Win32 reader, and leaves the scan to ScanFiles.
 * SearchTextInSelectedFiles wraps it with the blank check, the error message and the report.
 */
#include "actions/win32/TextSearchAction.h"

#include "actions/win32/ReportFile.h"
#include "actions/win32/ResultActions.h"
#include "actions/win32/Win32FileReader.h"
#include "framework/system/AnsiText.h"
#include "framework/ui/AppMessageBox.h"
#include "text/TextBuffer.h"

bool SearchFiles(const char* text, const std::vector<std::string>& paths, CTextSearchReport& report)
{
    const std::wstring wide = AnsiToWide(text);
    CWin32FileReader reader;
    return ScanFiles(text, std::u16string(wide.begin(), wide.end()), paths, reader, report);
}

void SearchTextInSelectedFiles(const char* text, const std::vector<std::string>& paths, const char* settingsPath)
{
    if (IsBlank(text))
        return;

    CTextSearchReport report;
    if (!SearchFiles(text, paths, report))
    {
        AppMessageBox("Not enough memory to search the selected files.");
        return;
    }
    // The lambda refers to the local report, so it may only run before this function returns.
    WriteAndOpenReport(settingsPath, "find.txt", [&report, text](IReportOutput& output) { report.Write(output, text); });
}
