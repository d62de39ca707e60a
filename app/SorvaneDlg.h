#pragma once
// The main dialog: the criteria, the result list with its actions, and the
// search that runs on a worker thread.
#include <windows.h>

#include <memory>

#include "framework/DatePicker.h"
#include "framework/DialogBase.h"
#include "framework/UniqueHandle.h"
#include "search/FolderScan.h"
#include "search/SearchFilter.h"
#include "search/win32/SearchWorker.h"
#include "text/TextBuffer.h"

class CSorvaneDlg : public CDialogBase
{
public:
    // Searches walk folders through folders; the platform's enumeration
    // unless a test host gives another.
    explicit CSorvaneDlg(std::shared_ptr<IFolderEnumerator> folders = nullptr);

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
    void OnSearchResults();
    void TakeSearchResults();
    void EndSearch(long long count);
    void ShowSearchStatus();
    bool OnDestroyDialog();

    // Actions on the selected results (SorvaneDlg.cpp)
    void OnResultSelChange();
    void OnResultDoubleClick();
    LRESULT OnResultKey(WPARAM keyAndCaret, LPARAM list);
    LRESULT OnResultCharacter();
    void OnReport();
    void OnTextForSearch();
    void OnDelete();
    void OnOpen();
    void OnBrowse();
    // The folder that the listed entries are relative to.
    CTextBuffer SearchedFolder() const;

    bool m_loading = false;
    HICON m_appIcon;
    CDatePicker m_beforePicker;
    CDatePicker m_afterPicker;

    std::shared_ptr<IFolderEnumerator> m_folders;
    SearchCriteria m_criteria;
    // The running search; empty when none runs.
    std::unique_ptr<CSearchRun> m_search;
    // The folder of the search that filled the list.
    CTextBuffer m_searchedFolder;
    // A search became due while one ran; it starts when that one has ended.
    bool m_searchDue = false;
    // When the status line last showed the folder being scanned.
    ULONGLONG m_statusShownAt = 0;
    // A search has filled the list: its entries are relative to m_searchedFolder.
    bool m_searchStarted = false;
};
