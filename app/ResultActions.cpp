#include "app/ResultActions.h"

#include <optional>

#include "actions/ProblemMessage.h"
#include "actions/win32/FileQuery.h"
#include "actions/win32/FileSystemDeleteOperations.h"
#include "actions/win32/FileTextSearch.h"
#include "actions/win32/OpenFiles.h"
#include "actions/win32/ReportFile.h"
#include "framework/ui/AppMessageBox.h"
#include "text/TextBuffer.h"

namespace
{

void ShowIfAny(const std::optional<std::string>& message)
{
    if (message)
        AppMessageBox(message->c_str());
}

// What went wrong, shown once, at the end.
void ShowProblems(const std::vector<std::string>& problems)
{
    if (!problems.empty())
        AppMessageBox(BuildProblemMessage(problems).c_str());
}

class CDeleteWithMessageBoxes final : public CFileSystemDeleteOperations
{
public:
    bool Confirm(const char* question) override
    {
        // Only an explicit Yes deletes; a box that could not be shown does not.
        return AppMessageBox(question, MB_YESNO) == IDYES;
    }
    void ShowProblems(const char* message) override { AppMessageBox(message, MB_OK); }
};

} // namespace

void ReportSelectedFiles(const std::vector<std::string>& paths, const char* settingsPath)
{
    const CFilesReport report = QueryFiles(paths);
    ShowIfAny(
        WriteAndOpenReport(settingsPath, "report.txt", [&report](IReportOutput& output) { report.Write(output); }));
}

void SearchTextInSelectedFiles(const char* text, const TextSearchOptions& options,
                               const std::vector<std::string>& paths, const char* settingsPath)
{
    if (IsBlank(text))
        return;
    CTextSearchReport report;
    if (!SearchFiles(text, options, paths, report))
    {
        AppMessageBox("Not enough memory to search the selected files.");
        return;
    }
    ShowIfAny(WriteAndOpenReport(
        settingsPath, "find.txt", [&report, text](IReportOutput& output) { report.Write(output, text); }));
}

void OpenSelectedFiles(const std::vector<std::string>& paths)
{
    ShowProblems(OpenFiles(paths));
}

void ShowSelectedFilesInFolders(const std::vector<std::string>& paths)
{
    ShowProblems(ShowFilesInFolders(paths));
}

bool DeleteSelectedFiles(const std::vector<std::string>& paths)
{
    CDeleteWithMessageBoxes operations;
    return DeleteFilesAfterConfirmation(paths, operations);
}
