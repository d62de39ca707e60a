#include "actions/TextSearchAction.h"

#include "actions/FileQuery.h"
#include "actions/ReportFile.h"
#include "actions/ResultActions.h"
#include "actions/ResultControls.h"
#include "actions/ResultSelection.h"
#include "actions/TextOccurrences.h"
#include "framework/AnsiText.h"
#include "framework/AppMessageBox.h"
#include "text/TextBuffer.h"

#include <cstring>
#include <memory>
#include <new>

void SearchFiles(const char* text, const std::vector<std::string>& paths, unsigned char* buffer,
                 TextSearchReport& report)
{
    const size_t length = std::strlen(text);
    for (const std::string& path : paths)
    {
        FileFacts facts;
        if (!QueryFile(path.c_str(), facts))
        {
            report.AddUnableToAccess(path.c_str());
            continue;
        }
        if (facts.size < length)
            continue;
        const UniqueStdioFile file = OpenStdioFile(path.c_str(), "rb");
        if (!file)
        {
            report.AddProblemOpening(path.c_str());
            continue;
        }
        const size_t wanted = facts.size < kTextSearchReadLimit ? static_cast<size_t>(facts.size) : kTextSearchReadLimit;
        if (std::fread(buffer, 1, wanted, file.get()) < wanted)
        {
            report.AddProblemReading(path.c_str());
            continue;
        }
        report.AddTextFound(path.c_str(),
                            CountOccurrences(buffer, wanted, reinterpret_cast<const unsigned char*>(text), length));
    }
}

void SearchTextInSelectedFiles(HWND dialog, const char* searchedFolder)
{
    char text[kEditTextBufferSize] = "";
    if (HWND edit = GetDlgItem(dialog, kSearchTextEdit))
        ReadWindowText(edit, text, kEditTextBufferSize);
    if (TextLength(text, 1) == 0)
        return;

    const std::vector<std::string> paths = GetSelectedPaths(dialog, searchedFolder);
    // Bytes past what a file filled are never compared, so the buffer needs no zeroing.
    const std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kTextSearchReadLimit]);
    if (!buffer)
    {
        AppMessageBox("Not enough memory to search the selected files.");
        return;
    }
    TextSearchReport report;
    SearchFiles(text, paths, buffer.get(), report);
    WriteAndOpenReport("find.txt", [&report, &text](std::FILE* file) { report.Write(file, text); });
}
