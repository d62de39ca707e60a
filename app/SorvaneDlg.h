#pragma once
// The main dialog: the criteria, the result list with its actions, and the
// search that runs on a worker thread.
#include <windows.h>

#include <memory>
#include <string>

#include "framework/CheckBox.h"
#include "framework/ComboBox.h"
#include "framework/DatePicker.h"
#include "framework/DialogBase.h"
#include "framework/Edit.h"
#include "framework/ListBox.h"
#include "framework/Resizer.h"
#include "app/SorvaneDlgControls.h"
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
    // The table and what is derived from it (SorvaneDlgControls.cpp)
    static SorvaneDlgControls Controls();
    static const SorvaneDlgControl* FindControl(int id);
    CControl& ControlOf(const SorvaneDlgControl& row);
    bool OnControlCommand(WPARAM codeAndId, LPARAM);
    bool OnControlNotify(const NMHDR& header);
    void OnControlChange(const SorvaneDlgControl& row);
    void AddSizeUnits();
    void EnableForSearch(bool searching);
    // Enables the actions on the selection while entries are selected.
    void EnableSelectionActions();

    // Shell (SorvaneDlg.cpp)
    bool OnSystemCommand(WPARAM command, LPARAM parameter);
    bool OnPaintDialog();
    LRESULT OnDragIconQuery();
    void SetStartSize();

    // Settings (SorvaneDlgSettings.cpp)
    void LoadSettings();
    // Does nothing while the settings load.
    void SaveSettings();

    // Layout (SorvaneDlgLayout.cpp)
    void SetLayoutRules();
    bool OnSizingFrame();
    void LayoutControls();

    // Scheduling and the worker (SorvaneDlgSearch.cpp)
    bool OnDebounceTimer(WPARAM timerId, LPARAM);
    void OnStop();
    void RearmSearchTimer();
    void RearmSaveTimer();
    void RearmTimer(UINT_PTR timerId);
    void StartSearch();
    SearchCriteria ReadSearchCriteria() const;
    void OnSearchResults();
    void TakeSearchResults();
    void EndSearch(const SearchTotals& totals);
    void ShowSearchStatus();
    bool OnDestroyDialog();

    // The result list and the actions on its selection (SorvaneDlgActions.cpp)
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
    CControl m_browse;
    CEdit m_folder;
    CEdit m_nameFilter;
    CEdit m_largerThan;
    CEdit m_smallerThan;
    CComboBox m_largerUnits;
    CComboBox m_smallerUnits;
    CEdit m_searchText;
    CCheckBox m_useBefore;
    CCheckBox m_useAfter;
    CDatePicker m_beforePicker;
    CDatePicker m_afterPicker;
    CControl m_stop;
    CListBox m_results;
    CControl m_status;
    CControl m_report;
    CControl m_textForSearch;
    CControl m_open;
    CControl m_delete;
    CResizer m_resizer;
    // The full path of "Sorvane.ini", fixed while the dialog initialises;
    // the reports go into its folder.
    std::string m_settingsPath;

    std::shared_ptr<IFolderEnumerator> m_folders;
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
