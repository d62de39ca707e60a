// The main dialog's side of searching: the debounce timers, the start of a
// search, Stop, and the messages of the worker.
#include "app/SorvaneDlg.h"

#include <commctrl.h>

#include <cstdio>
#include <memory>

#include "framework/WorkerThread.h"
#include "res/resource.h"
#include "search/CriteriaFromDialog.h"
#include "search/ResultBatch.h"

namespace {

constexpr UINT_PTR IDT_SAVE_SETTINGS = 1000;
constexpr UINT_PTR IDT_START_SEARCH = 1001;
// Shows the worker's status text while a search runs.
constexpr UINT_PTR IDT_SHOW_STATUS = 1002;
constexpr UINT kDebounceDelayMs = 1000;
constexpr UINT kStatusRefreshMs = 250;

// Disabled, in this order, while a search runs.
const int kControlsDisabledForSearch[] = {
    IDC_DELETE, IDC_REPORT, IDC_OPEN, IDC_TEXT_FOR_SEARCH, IDC_FOLDER, IDC_NAME_FILTER, IDC_BEFORE_DATE,
    IDC_AFTER_DATE, IDC_USE_BEFORE, IDC_USE_AFTER, IDC_SMALLER_THAN, IDC_LARGER_THAN, IDC_SMALLER_UNITS,
    IDC_LARGER_UNITS,
};
// Enabled again, in this order, when it has ended. The action buttons wait
// for a selection in the list.
const int kCriterionControls[] = {
    IDC_FOLDER, IDC_NAME_FILTER, IDC_BEFORE_DATE, IDC_AFTER_DATE, IDC_USE_BEFORE,
    IDC_USE_AFTER, IDC_SMALLER_THAN, IDC_LARGER_THAN, IDC_SMALLER_UNITS, IDC_LARGER_UNITS,
};

void EnableControl(HWND dialog, int id, bool enable)
{
    if (HWND control = GetDlgItem(dialog, id))
        EnableWindow(control, enable);
}

bool IsChecked(HWND dialog, int id)
{
    return GetDlgItem(dialog, id) && IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

} // namespace

void CSorvaneDlg::RearmTimer(UINT_PTR timerId)
{
    // Killed first, so a burst of changes leads to one firing a second after the last.
    KillTimer(m_hWnd, timerId);
    SetTimer(m_hWnd, timerId, kDebounceDelayMs, nullptr);
}

bool CSorvaneDlg::RearmSearchTimer()
{
    RearmTimer(IDT_START_SEARCH);
    return true;
}

void CSorvaneDlg::OnCriteriaChange()
{
    RearmTimer(IDT_START_SEARCH);
}

void CSorvaneDlg::OnSearchTextChange()
{
    RearmTimer(IDT_SAVE_SETTINGS);
}

void CSorvaneDlg::OnDateOptionClick()
{
    RearmTimer(IDT_SAVE_SETTINGS);
    RearmTimer(IDT_START_SEARCH);
}

LRESULT CSorvaneDlg::OnBeforeDateChange(const NMHDR&)
{
    RearmTimer(IDT_SAVE_SETTINGS);
    if (IsChecked(m_hWnd, IDC_USE_BEFORE))
        RearmTimer(IDT_START_SEARCH);
    return 0;
}

LRESULT CSorvaneDlg::OnAfterDateChange(const NMHDR&)
{
    RearmTimer(IDT_SAVE_SETTINGS);
    if (IsChecked(m_hWnd, IDC_USE_AFTER))
        RearmTimer(IDT_START_SEARCH);
    return 0;
}

bool CSorvaneDlg::OnDebounceTimer(WPARAM timerId, LPARAM)
{
    switch (timerId)
    {
    case IDT_SAVE_SETTINGS:
        KillTimer(m_hWnd, IDT_SAVE_SETTINGS);
        SaveSettings();
        break;
    case IDT_START_SEARCH:
        KillTimer(m_hWnd, IDT_START_SEARCH);
        StartSearch();
        break;
    case IDT_SHOW_STATUS:
        ShowSearchStatus();
        break;
    }
    return false;
}

void CSorvaneDlg::OnStop()
{
    m_bStopSearch = true;
}

bool CSorvaneDlg::StartSearch()
{
    // One walk at a time: the running one is asked to stop, and this search
    // starts when its end arrives.
    if (m_searchThread)
    {
        m_bStopSearch = true;
        m_bSearchDue = true;
        return true;
    }
    ReadSearchCriteria(m_hWnd, m_dtpBefore, m_dtpAfter, m_criteria);
    SetDlgItemTextA(m_hWnd, IDC_STATUS, "");
    for (const int id : kControlsDisabledForSearch)
        EnableControl(m_hWnd, id, false);
    EnableControl(m_hWnd, IDC_STOP, true);

    // Read here, not by the worker: it must never wait for this thread.
    m_search.dialog = m_hWnd;
    m_search.folder = ReadWholeText(GetDlgItem(m_hWnd, IDC_FOLDER));
    m_search.pattern = ReadWholeText(GetDlgItem(m_hWnd, IDC_NAME_FILTER));
    m_search.status.Write("");
    m_bSearchStarted = true;
    // Emptied before the first batch of this search can arrive.
    SendDlgItemMessageA(m_hWnd, IDC_RESULTS, LB_RESETCONTENT, 0, 0);

    m_searchThread = StartWorkerThread(SearchThreadProc, &m_search, THREAD_PRIORITY_NORMAL);
    if (!m_searchThread)
    {
        // No worker will end this search: give the controls back now.
        EndSearch(0);
        return true;
    }
    SetTimer(m_hWnd, IDT_SHOW_STATUS, kStatusRefreshMs, nullptr);
    return true;
}

void CSorvaneDlg::ShowSearchStatus()
{
    // A tick that was already due when the search ended must not overwrite
    // the final count.
    if (!m_searchThread)
        return;
    m_statusShownAt = GetTickCount64();
    char text[260];
    if (m_search.status.TakeChange(text, sizeof text))
        SetDlgItemTextA(m_hWnd, IDC_STATUS, text);
}

void CSorvaneDlg::OnSearchResults(WPARAM, LPARAM batch)
{
    std::unique_ptr<ResultBatch> entries(reinterpret_cast<ResultBatch*>(batch));
    if (HWND list = GetDlgItem(m_hWnd, IDC_RESULTS))
        AddBatchToList(list, *entries);
    // Timer ticks come only when no other message waits, so a steady flow of
    // batches would hold the status line still.
    if (GetTickCount64() - m_statusShownAt >= kStatusRefreshMs)
        ShowSearchStatus();
}

void CSorvaneDlg::OnSearchEnded(WPARAM, LPARAM count)
{
    // The worker's last act was to post this message: its thread ends at once.
    WaitForSingleObject(m_searchThread.get(), INFINITE);
    m_searchThread.reset();
    EndSearch(static_cast<long long>(count));
}

void CSorvaneDlg::EndSearch(long long count)
{
    KillTimer(m_hWnd, IDT_SHOW_STATUS);
    char status[128] = "";
    if (count > 0)
        std::snprintf(status, sizeof status, "%lld files found", count);
    SetDlgItemTextA(m_hWnd, IDC_STATUS, status);
    EnableControl(m_hWnd, IDC_STOP, false);
    for (const int id : kCriterionControls)
        EnableControl(m_hWnd, id, true);
    m_bStopSearch = false;
    if (m_bSearchDue)
    {
        m_bSearchDue = false;
        StartSearch();
    }
}

bool CSorvaneDlg::OnDestroyDialog()
{
    // Ending the dialog stops a running search and outlives it. The worker
    // only posts to this window and never waits for this thread, so the wait
    // is short and cannot deadlock.
    if (m_searchThread)
    {
        m_bStopSearch = true;
        WaitForSingleObject(m_searchThread.get(), INFINITE);
        m_searchThread.reset();
    }
    // Batches still queued would be dropped with the window: free them.
    MSG message;
    while (PeekMessageA(&message, m_hWnd, WM_SEARCH_RESULTS, WM_SEARCH_RESULTS, PM_REMOVE))
        delete reinterpret_cast<ResultBatch*>(message.lParam);
    return false;
}
