// The reports on the selected results, gathered and written on the worker:
// Files Report and Text For Search.
#include "app/SorvaneDlg.h"

#include <functional>
#include <optional>
#include <utility>

#include "actions/FilesReport.h"
#include "actions/StoppableFileReader.h"
#include "actions/TextSearchReport.h"
#include "actions/win32/FileQuery.h"
#include "actions/win32/FileTextSearch.h"
#include "actions/win32/ReportFile.h"
#include "framework/ui/AppMessageBox.h"

namespace
{

// A report written beside the settings file and opened once it is whole. A
// stopped one is neither kept nor opened.
class CReportJob : public CActionJob
{
public:
    // The file name and the stopped status are kept as bare pointers, so they must outlive the
    // job; the derived classes pass string literals.
    CReportJob(const char* doing, const char* fileName, const char* stoppedStatus, std::vector<std::string> paths,
               std::string settingsPath)
        : CActionJob(doing, paths.size()), m_paths(std::move(paths)), m_fileName(fileName),
          m_stoppedStatus(stoppedStatus), m_settingsPath(std::move(settingsPath))
    {
    }

    // A stop is looked at first, so a stopped job opens nothing and shows no message about the
    // report. Otherwise a problem in writing is shown in place of opening the file, and a problem
    // in opening is shown after it. Apart from a stop, the end is empty and the earlier status
    // text comes back.
    ActionEnd End(HWND owner) override
    {
        if (EndedEarly())
        {
            // Stop that came once the report was whole takes it away too.
            if (m_written && !m_written->problem && !m_written->stopped)
                RemoveReport(m_written->path);
            ActionEnd end;
            end.status = m_stoppedStatus;
            return end;
        }
        // Run never got as far as Write, so there is no file to open.
        if (!m_written)
            return {};
        if (m_written->problem)
            AppMessageBox(owner, m_written->problem->c_str());
        else if (const std::optional<std::string> problem = OpenReport(m_written->path))
            AppMessageBox(owner, problem->c_str());
        return {};
    }

protected:
    // For Run of the derived classes, on the worker. The stop flag goes along, so that Stop is
    // heard during the writing as well as during the gathering.
    void Write(const std::function<void(IReportOutput&)>& write)
    {
        m_written = WriteReport(m_settingsPath.c_str(), m_fileName, write, StopFlag());
    }

    const std::vector<std::string> m_paths;

private:
    const char* m_fileName;
    const char* m_stoppedStatus;
    const std::string m_settingsPath;
    // Empty until Write has its result; End tells by it whether there is a report to open or take
    // away.
    std::optional<WrittenReport> m_written;
};

class CFilesReportJob : public CReportJob
{
public:
    CFilesReportJob(std::vector<std::string> paths, std::string settingsPath)
        : CReportJob("Reading file details", "report.txt", "Files Report stopped", std::move(paths),
                     std::move(settingsPath))
    {
    }

    void Run() override
    {
        const CFilesReport report = QueryFiles(m_paths, m_progress);
        // A stop during the gathering leaves m_written empty, so that no file is begun and End has
        // none to remove.
        if (!StopRequested())
            Write([&report](IReportOutput& output) { report.Write(output); });
    }
};

class CTextSearchJob : public CReportJob
{
public:
    CTextSearchJob(std::string text, const TextSearchOptions& options, std::vector<std::string> paths,
                   std::string settingsPath, std::unique_ptr<ITextFileReader> files)
        : CReportJob("Searching text", "find.txt", "Text For Search stopped", std::move(paths),
                     std::move(settingsPath)),
          m_text(std::move(text)), m_options(options), m_files(std::move(files))
    {
    }

    void Run() override
    {
        // SearchFiles is given no progress of its own: the reader wrapped around m_files carries
        // m_progress into the search.
        CStoppableFileReader reader(*m_files, m_progress);
        CTextSearchReport report;
        m_searched = SearchFiles(m_text.c_str(), m_options, m_paths, reader, report);
        // Both conditions are needed: a search that failed has no full result to write, and one
        // that was stopped must not start a file.
        if (m_searched && !StopRequested())
            Write([&report, this](IReportOutput& output) { report.Write(output, m_text.c_str()); });
    }

    // m_searched is false until a search succeeds, so a stop must be ruled out before memory is
    // blamed. The base class then finds no written report after a failed search and opens nothing.
    ActionEnd End(HWND owner) override
    {
        if (!m_searched && !EndedEarly())
            AppMessageBox(owner, "Not enough memory to search the selected files.");
        return CReportJob::End(owner);
    }

private:
    // Used twice on the worker, for the search and again when the report is written, so the job
    // holds its own copy.
    const std::string m_text;
    const TextSearchOptions m_options;
    const std::unique_ptr<ITextFileReader> m_files;
    bool m_searched = false;
};

} // namespace

std::unique_ptr<CActionJob> CSorvaneDlg::PrepareReport()
{
    return std::make_unique<CFilesReportJob>(SelectedPaths(), m_settingsPath);
}

// The controls are read here, before the job exists, and their values go into it, so that Run
// needs no control of the dialog. A blank text gives no job: RunAction then ends the action
// without a message.
std::unique_ptr<CActionJob> CSorvaneDlg::PrepareTextSearch()
{
    std::string text = m_searchText.GetText();
    if (IsBlank(text.c_str()))
        return nullptr;
    TextSearchOptions options;
    options.matchCase = m_matchCase.IsChecked();
    options.wholeWord = m_wholeWord.IsChecked();
    return std::make_unique<CTextSearchJob>(
        std::move(text), options, SelectedPaths(), m_settingsPath, m_files.textReaders());
}
