#pragma once
// The main dialog: the criteria, the result list with its actions, and the
// search that runs on a worker thread.
#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ResultDragSource.h"
#include "framework/CheckBox.h"
#include "framework/ComboBox.h"
#include "framework/DatePicker.h"
#include "framework/DialogBase.h"
#include "framework/Edit.h"
#include "framework/ListBox.h"
#include "framework/Resizer.h"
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

    // What the dialog starts with besides the stored criteria, and the
    // window's place kept for the next start (DialogStart.cpp)
    void ApplyStartArguments();
    void RestorePlacement();
    void StorePlacement();

    // Settings (DialogSettings.cpp)
    struct TextSetting
    {
        const char* key;
        const CControl* control;
    };
    struct OptionSetting
    {
        const char* key;
        const CCheckBox* checkBox;
    };
    std::array<TextSetting, 7> TextSettings() const;
    std::array<OptionSetting, 2> OptionSettings() const;
    void LoadSettings();
    // Does nothing while the settings load.
    void SaveSettings();

    // Layout (DialogLayout.cpp)
    void SetLayoutRules();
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
    void RearmSearchTimer();
    void RearmTimer(UINT_PTR timerId);
    void StartSearch();
    void ReadSearchCriteria();
    void OnSearchResults();
    void TakeSearchResults();
    void EndSearch(const SearchTotals& totals);
    void ShowSearchStatus();
    bool OnDestroyDialog();

    // Actions on the selected results (SorvaneDlg.cpp)
    void OnResultSelChange();
    void OnResultDoubleClick();
    LRESULT OnResultCharacter();
    void OnReport();
    void OnTextForSearch();
    void OnDelete();
    void OnOpen();
    void OnBrowse();
    // The folder that the listed entries are relative to.
    CTextBuffer SearchedFolder() const;
    // The selected entries' full paths, in list order.
    std::vector<std::string> SelectedPaths() const;

    // The list's keys and its right-click menu (DialogResultCommands.cpp):
    // one row per command on the selected results.
    struct ResultCommand
    {
        UINT menuId;          // 0: a key alone, not in the menu
        const char* menuText; // with its mnemonic and the name of its key
        WORD key;             // the key that runs it in the list
        bool withControl;
        void (CSorvaneDlg::*run)();
    };
    static const std::array<ResultCommand, 7>& ResultCommands();
    LRESULT OnResultKey(WPARAM keyAndCaret, LPARAM list);
    bool OnEnterKey();
    bool OnContextMenu(WPARAM window, LPARAM position);
    POINT ResultMenuPlace(LPARAM position);
    void OnSelectAll();
    void OnCopyFullPath();
    void OnShowInFolder();

    bool m_loading = false;
    HICON m_appIcon;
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
    CListBox m_results;
    CResultDragSource m_resultDrag;
    CResizer m_resizer;
    // The full path of "Sorvane.ini", fixed while the dialog initialises;
    // the reports go into its folder.
    std::string m_settingsPath;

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
