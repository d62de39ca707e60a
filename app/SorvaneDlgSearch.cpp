// The main dialog's side of searching: the debounce timers, the start of a
// search, Stop, and the messages of the workers.
#include "app/SorvaneDlg.h"

#include <commctrl.h>

#include "app/DialogLimits.h"
#include "app/QueryBounds.h"
#include "framework/system/ExactPath.h"
#include "framework/ui/AppMessageBox.h"
#include "search/FinalStatus.h"
#include "search/HandOverTiming.h"
#include "search/win32/Win32FolderEnumerator.h"

namespace
{

constexpr UINT kDebounceDelayMs = 1000;
constexpr UINT kTakeResultsMs = static_cast<UINT>(kHandOverDelayMs);
constexpr UINT kStatusRefreshMs = 250;
// How often a list that grows out of view takes in the files found since:
// each change of its row count redraws its scroll bars, a cost that rows
// taken one batch at a time would pay hundreds of times in a large search.
constexpr ULONGLONG kListRefreshMs = 500;

} // namespace

void CSorvaneDlg::RearmTimer(UINT_PTR timerId)
{
    // Killed first, so a burst of changes leads to one firing a second after the last.
    KillTimer(m_window, timerId);
    SetTimer(m_window, timerId, kDebounceDelayMs, nullptr);
}

void CSorvaneDlg::RearmSearchTimer()
{
    RearmTimer(IDT_START_SEARCH);
}

void CSorvaneDlg::RearmSaveTimer()
{
    RearmTimer(IDT_SAVE_SETTINGS);
}

bool CSorvaneDlg::OnTimer(WPARAM timerId, LPARAM)
{
    switch (timerId)
    {
    case IDT_SAVE_SETTINGS:
        KillTimer(m_window, IDT_SAVE_SETTINGS);
        SaveSettings();
        break;
    case IDT_START_SEARCH:
        // While the user picks a suggestion, the field stays at hand: the
        // timer fires again a second later.
        if (IsCompletionOpen())
            break;
        KillTimer(m_window, IDT_START_SEARCH);
        StartSearch();
        break;
    case IDT_TAKE_RESULTS:
        TakeSearchResults();
        break;
    case IDT_SHOW_PROGRESS:
        ShowActionProgress();
        break;
    }
    return false;
}

void CSorvaneDlg::OnStop()
{
    // Stop leaves the dialog idle: a search waiting for this search or
    // action to end, or about to become due, is dropped with it.
    m_searchDue = false;
    KillTimer(m_window, IDT_START_SEARCH);
    if (m_search)
        m_search->Stop();
    if (m_action && m_action->job)
        m_action->job->Stop();
}

void CSorvaneDlg::StartSearch()
{
    // One walk at a time: the running one is asked to stop, and this search
    // starts when its end arrives. An action is not stopped for it: the
    // search waits for its end.
    if (m_search || m_action)
    {
        if (m_search)
            m_search->Stop();
        m_searchDue = true;
        return;
    }
    // What may throw comes before the dialog changes, or the dialog is given
    // back before the exception goes on (README, Conventions).
    // Read here, not by the worker: it must never wait for this thread.
    // The folder is resolved once: the walk lists what lies below it, and
    // the actions join the listed entries to it, each as it stands.
    SearchQuery query;
    const std::string typedFolder = m_folder.GetWholeText();
    query.folder = ResolveTypedFolder(typedFolder.c_str());
    ReadSearchedControls(query);
    query.encoding = ProcessNameEncoding();
    query.smallerThan = ReadSizeBound(m_smallerThan, m_smallerUnits);
    query.largerThan = ReadSizeBound(m_largerThan, m_largerUnits);
    query.before = ReadDateBound(m_useBefore, m_beforePicker);
    query.after = ReadDateBound(m_useAfter, m_afterPicker);
    CTextBuffer searchedFolder(query.folder.c_str());
    const std::string namePattern = query.namePattern;

    m_status.SetText("");
    EnableForWork(true);
    m_searchedFolder = std::move(searchedFolder);
    m_listFromSearch = true;
    ClearResults();
    EnableActions();

    // A folder that does not resolve is searched as a missing one.
    if (!query.folder.empty())
    {
        try
        {
            SearchDisplay display;
            display.listCapacity = kResultListLimit;
            display.statusCapacity = kStatusCapacity;
            m_search = CSearchRun::Start(m_window, WM_WORKER_WAKE_UP, std::move(query), display, m_files.folders);
        }
        catch (...)
        {
            EndSearch({});
            throw;
        }
    }
    if (!m_search)
    {
        // No worker will end this search: give the controls back now.
        EndSearch({});
        return;
    }
    SetTimer(m_window, IDT_TAKE_RESULTS, kTakeResultsMs, nullptr);
    RecordSearched(typedFolder, m_searchedFolder.Text(), namePattern);
}

void CSorvaneDlg::ShowSearchStatus()
{
    m_statusShownAt = GetTickCount64();
    char text[kStatusCapacity];
    if (m_search->Status().TakeChange(text, sizeof text))
        m_status.SetText(text);
}

void CSorvaneDlg::OnWorkerWakeUp()
{
    // Only a hint, whoever posted it: what it announces waits in the queue,
    // or in the action's job.
    TakeSearchResults();
    TakeActionEnd();
}

void CSorvaneDlg::TakeSearchResults()
{
    if (!m_search)
        return;
    const CResultQueue::Taken taken = m_search->Take();
    m_found.Append(taken.batch);
    // Files that would be seen at once are listed at once; the rest wait
    // for the next refresh, the last ones for the search's end.
    const bool listDue = taken.ended || m_results.EndInView() || GetTickCount64() - m_listedAt >= kListRefreshMs;
    if (listDue && m_found.Count() > m_order.Count())
    {
        ListNewResults();
        m_listedAt = GetTickCount64();
    }
    if (taken.ended)
    {
        // The worker's last act was to mark the end: its thread ends at once.
        const WorkerFailure failure = m_search->Failure();
        m_search.reset();
        EndSearch(taken.totals);
        if (failure == WorkerFailure::OutOfMemory)
            AppMessageBox(m_window, "Not enough memory to complete the search.");
        else if (failure == WorkerFailure::Unexpected)
            AppMessageBox(m_window, "The search could not be completed.");
        return;
    }
    // Timer ticks come only when no other message waits, so a steady flow of
    // batches would hold the status line still.
    if (GetTickCount64() - m_statusShownAt >= kStatusRefreshMs)
        ShowSearchStatus();
}

void CSorvaneDlg::EndSearch(const SearchTotals& totals)
{
    KillTimer(m_window, IDT_TAKE_RESULTS);
    m_status.SetText(FinalStatusText(totals).c_str());
    EnableForWork(false);
    EnableActions();
    if (m_searchDue)
    {
        m_searchDue = false;
        StartSearch();
    }
}

bool CSorvaneDlg::OnDestroyDialog()
{
    // The window is already hidden. A running search or action is stopped
    // and waited for only briefly: a worker stuck in a slow enumeration or
    // read must not hold the process, and it touches nothing of this dialog.
    m_search.reset();
    m_action.reset();
    StorePlacement();
    return false;
}
