// Save Results As...: every listed result, in the list's order, written as
// CSV on the worker into a file that the user names.
#include "app/SorvaneDlg.h"

#include <utility>

#include "actions/ReportWriter.h"
#include "actions/ResultsCsv.h"
#include "actions/win32/ReportFile.h"
#include "app/ResultCells.h"
#include "framework/ui/AppMessageBox.h"
#include "framework/ui/SaveFileDialog.h"
#include "text/Path.h"

namespace
{

CalendarTime CalendarOf(const SYSTEMTIME& time)
{
    return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

// Reads the found files, which no search changes while an action runs, in
// the order the list had when the action began.
class CSaveResultsJob : public CActionJob
{
public:
    CSaveResultsJob(std::string path, const CFoundFiles& found, std::vector<uint32_t> order, CTextBuffer folder)
        : CActionJob("Saving results", order.size()), m_path(std::move(path)), m_found(found),
          m_order(std::move(order)), m_folder(std::move(folder))
    {
    }

    void Run() override
    {
        m_written = WriteWholeFile(
            m_path,
            [this](IReportOutput& output) {
                CReportWriter writer(output);
                writer.Line(ResultsCsvHeader());
                for (const uint32_t file : m_order)
                {
                    // The writer's last write then meets Stop, and the
                    // unfinished file goes.
                    if (m_progress.StopRequested())
                        return;
                    m_progress.BeginFile();
                    writer.Line(ResultsCsvLine(JoinPath(m_folder.Text(), m_found.Path(file)).Text(),
                                               m_found.Size(file),
                                               CalendarOf(LocalTimeOf(m_found.LastWriteTime(file), Zone()))));
                }
            },
            StopFlag());
    }

    ActionEnd End(HWND owner) override
    {
        ActionEnd end;
        if (EndedEarly() || (m_written && m_written->stopped))
            end.status = "Save Results As stopped";
        else if (m_written && m_written->problem)
            AppMessageBox(owner, m_written->problem->c_str());
        return end;
    }

private:
    const TIME_ZONE_INFORMATION* Zone() const { return m_zone ? &*m_zone : nullptr; }

    // Asked for once: every line's time converts in the same zone.
    const std::optional<TIME_ZONE_INFORMATION> m_zone = ActiveTimeZone();
    const std::string m_path;
    const CFoundFiles& m_found;
    const std::vector<uint32_t> m_order;
    const CTextBuffer m_folder;
    std::optional<WrittenReport> m_written;
};

} // namespace

std::unique_ptr<CActionJob> CSorvaneDlg::PrepareSaveResults()
{
    if (m_order.Count() == 0)
        return nullptr;
    const SaveFileQuestion question{L"CSV files (*.csv)\0*.csv\0All files (*.*)\0*.*\0", L"csv", L"results.csv"};
    std::optional<std::string> path = AskFileToSave(m_window, question);
    if (!path)
        return nullptr;
    std::vector<uint32_t> order(m_order.Count());
    for (size_t row = 0; row < order.size(); ++row)
        order[row] = m_order.FileAt(row);
    return std::make_unique<CSaveResultsJob>(std::move(*path), m_found, std::move(order), SearchedFolder());
}
