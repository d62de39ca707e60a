#pragma once
// The main dialog: the criteria, the result list with its actions, and the
// search that runs on a worker thread.
#include <windows.h>

#include <atomic>

#include "framework/DatePicker.h"
#include "framework/DialogBase.h"
#include "framework/UniqueHandle.h"
#include "search/SearchFilter.h"
#include "search/SearchWorker.h"
#include "text/TextBuffer.h"

class CSorvaneDlg : public CDialogBase
{
public:
    CSorvaneDlg();

protected:
    bool InitializeDialog() override;
    void ExchangeControlData() override;
    MessageMap GetMessageMap() const override;

private:
    // Shell (SorvaneDlg.cpp)
    bool OnSystemCommand(WPARAM command, LPARAM parameter);
    bool OnPaintDialog();
    LRESULT OnDragIconQuery();
    void SetStartSize();
    bool LoadSettings();
    bool SaveSettings();

    // Layout (DialogLayout.cpp)
    bool OnSizingFrame();
    void LayoutControls();

    // Scheduling and the worker (SorvaneDlgSearch.cpp)
    bool OnDebounceTimer(WPARAM timerId, LPARAM);
    void OnCriteriaChange();
    void OnSearchTextChange();
    void OnDateOptionClick();
    LRESULT OnBeforeDateChange(const NMHDR&);
    LRESULT OnAfterDateChange(const NMHDR&);
    void OnStop();
    bool RearmSearchTimer();
    void RearmTimer(UINT_PTR timerId);
    bool StartSearch();
    void OnSearchResults(WPARAM, LPARAM batch);
    void OnSearchEnded(WPARAM, LPARAM count);
    void EndSearch(long long count);
    void ShowSearchStatus();
    bool OnDestroyDialog();

    // Actions on the selected results (SorvaneDlg.cpp)
    void OnResultSelChange();
    void OnReport();
    void OnTextForSearch();
    void OnDelete();
    void OnOpen();
    void OnBrowse();
    // The folder that the listed entries are relative to.
    CTextBuffer SearchedFolder() const;

    bool m_bLoading = false;
    HICON m_hAppIcon;
    CDatePicker m_dtpBefore;
    CDatePicker m_dtpAfter;
    std::atomic<bool> m_bStopSearch{false};

    SearchCriteria m_criteria;
    SearchRequest m_search{m_criteria, m_bStopSearch};
    // The running worker; empty when no search runs.
    UniqueKernelHandle m_searchThread;
    // A search became due while one ran; it starts when that one has ended.
    bool m_bSearchDue = false;
    // When the status line last showed the folder being scanned.
    ULONGLONG m_statusShownAt = 0;
    // A search has filled the list: its entries are relative to m_search.folder.
    bool m_bSearchStarted = false;
};
