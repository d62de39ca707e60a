// The main dialog's side of searching: the debounce timers, the start of a
// search, Stop, and the messages of the worker.
#include "app/SorvaneDlg.h"

#include <commctrl.h>

#include "app/DialogLimits.h"
#include "app/QueryBounds.h"
#include "framework/system/ExactPath.h"
#include "framework/ui/AppMessageBox.h"
#include "search/FinalStatus.h"
#include "search/win32/Win32FolderEnumerator.h"

namespace
{

constexpr UINT_PTR IDT_SAVE_SETTINGS = 1000;
constexpr UINT_PTR IDT_START_SEARCH = 1001;
// Takes the found entries and shows the status text while a search runs,
// also while the worker sits in a slow enumeration and sends nothing.
constexpr UINT_PTR IDT_TAKE_RESULTS = 1002;
constexpr UINT kDebounceDelayMs = 1000;
constexpr UINT kTakeResultsMs = static_cast<UINT>(kHandOverDelayMs);
constexpr UINT kStatusRefreshMs = 250;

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

bool CSorvaneDlg::OnDebounceTimer(WPARAM timerId, LPARAM)
{
    switch (timerId)
    {
    case IDT_SAVE_SETTINGS:
        KillTimer(m_window, IDT_SAVE_SETTINGS);
        SaveSettings();
        break;
    case IDT_START_SEARCH:
        KillTimer(m_window, IDT_START_SEARCH);
        StartSearch();
        break;
    case IDT_TAKE_RESULTS:
        TakeSearchResults();
        break;
    }
    return false;
}

void CSorvaneDlg::OnStop()
{
    // Stop leaves the dialog idle: a search waiting for this one to end, or
    // about to become due, is dropped with it.
    m_searchDue = false;
    KillTimer(m_window, IDT_START_SEARCH);
    if (m_search)
        m_search->Stop();
}

void CSorvaneDlg::StartSearch()
{
    // One walk at a time: the running one is asked to stop, and this search
    // starts when its end arrives.
    if (m_search)
    {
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
    query.folder = ResolveTypedFolder(m_folder.GetWholeText().c_str());
    ReadSearchedControls(query);
    query.encoding = ProcessNameEncoding();
    query.smallerThan = ReadSizeBound(m_smallerThan, m_smallerUnits);
    query.largerThan = ReadSizeBound(m_largerThan, m_largerUnits);
    query.before = ReadDateBound(m_useBefore, m_beforePicker);
    query.after = ReadDateBound(m_useAfter, m_afterPicker);
    CTextBuffer searchedFolder(query.folder.c_str());

    m_status.SetText("");
    EnableForSearch(true);
    m_searchedFolder = std::move(searchedFolder);
    m_searchStarted = true;
    m_results.ResetContent();

    // A folder that does not resolve is searched as a missing one.
    if (!query.folder.empty())
    {
        try
        {
            SearchDisplay display;
            display.listCapacity = kResultListLimit;
            display.statusCapacity = kStatusCapacity;
            m_search = CSearchRun::Start(m_window, std::move(query), display, m_folders);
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
}

void CSorvaneDlg::ShowSearchStatus()
{
    m_statusShownAt = GetTickCount64();
    char text[kStatusCapacity];
    if (m_search->Status().TakeChange(text, sizeof text))
        m_status.SetText(text);
}

void CSorvaneDlg::OnSearchResults()
{
    // Only a hint, whoever posted it: what it announces waits in the queue.
    TakeSearchResults();
}

void CSorvaneDlg::TakeSearchResults()
{
    if (!m_search)
        return;
    const CResultQueue::Taken taken = m_search->Take();
    if (taken.batch.count > 0)
    {
        m_results.AddSortedBatch(taken.batch.texts.data(), taken.batch.texts.size(), taken.batch.count);
    }
    if (taken.ended)
    {
        // The worker's last act was to mark the end: its thread ends at once.
        const SearchFailure failure = m_search->Failure();
        m_search.reset();
        EndSearch(taken.totals);
        if (failure == SearchFailure::OutOfMemory)
            AppMessageBox("Not enough memory to complete the search.");
        else if (failure == SearchFailure::Unexpected)
            AppMessageBox("The search could not be completed.");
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
    EnableForSearch(false);
    if (m_searchDue)
    {
        m_searchDue = false;
        StartSearch();
    }
}

bool CSorvaneDlg::OnDestroyDialog()
{
    // The window is already hidden. A running search is stopped and waited
    // for only briefly: a worker stuck in a slow enumeration must not hold
    // the process, and it touches nothing of this dialog.
    m_search.reset();
    StorePlacement();
    return false;
}
