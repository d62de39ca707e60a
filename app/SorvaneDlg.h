#pragma once
// The main dialog: the search query's fields, the result list with its
// actions, and the search that runs on a worker thread.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ResultDragSource.h"
#include "app/SorvaneDlgControls.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DatePicker.h"
#include "framework/ui/DialogBase.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/Resizer.h"
#include "res/resource.h"
#include "search/FolderScan.h"
#include "search/SearchQuery.h"
#include "search/win32/SearchRun.h"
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
    // The table of the controls (after the class) and what is derived from it
    // (SorvaneDlgControls.cpp)
    static SorvaneDlgControls Controls();
    static const SorvaneDlgControl* FindControl(int id);
    // The control of a row; none for a setting of no control.
    CControl* ControlOf(const SorvaneDlgControl& row);
    // The texts of the query that edits give as typed, and its options
    // that check boxes give.
    void ReadSearchedControls(SearchQuery& query) const;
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

    // What the dialog starts with besides the stored settings, and the
    // window's place kept for the next start (SorvaneDlgStart.cpp)
    void ApplyStartArguments();
    void RestorePlacement();
    void StorePlacement();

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
    void OnSearchResults();
    void TakeSearchResults();
    void EndSearch(const SearchTotals& totals);
    void ShowSearchStatus();
    bool OnDestroyDialog();

    // The result list and the actions on its selection (SorvaneDlgActions.cpp)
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

    // The list's keys and its right-click menu (SorvaneDlgResultCommands.cpp):
    // one row per command on the selected results.
    struct ResultCommand
    {
        UINT menuId;          // 0: a key alone, not in the menu
        const char* menuText; // with its mnemonic and the name of its key
        WORD key;             // the key that runs it in the list
        bool withControl;
        void (CSorvaneDlg::*run)();
    };
    static TableRows<ResultCommand> ResultCommands();
    LRESULT OnResultKey(WPARAM keyAndCaret, LPARAM list);
    bool OnEnterKey();
    bool OnContextMenu(WPARAM window, LPARAM position);
    POINT ResultMenuPlace(LPARAM position);
    void OnSelectAll();
    void OnCopyFullPath();
    void OnShowInFolder();

    bool m_loading = false;
    HICON m_appIcon;
    CControl m_browse;
    CEdit m_folder;
    CEdit m_namePattern;
    CEdit m_excludePattern;
    CCheckBox m_includeHidden;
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
    CResultDragSource m_resultDrag;
    CControl m_status;
    CControl m_report;
    CControl m_textForSearch;
    CControl m_open;
    CControl m_delete;
    CCheckBox m_matchCase;
    CCheckBox m_wholeWord;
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

inline SorvaneDlgControls CSorvaneDlg::Controls()
{
    // In the order of the settings file's keys.
    static constexpr SorvaneDlgControl kRows[] = {
        Control(IDC_BROWSE, &CSorvaneDlg::m_browse).OnClick(&CSorvaneDlg::OnBrowse),
        Control(IDC_FOLDER, &CSorvaneDlg::m_folder)
            .Stored("Directory")
            .RearmsSearch()
            .DisabledWhileSearching()
            .Follows(FollowedEdges::Right),
        Control(IDC_NAME_PATTERN, &CSorvaneDlg::m_namePattern)
            .Stored("Filter")
            .Searched(&SearchQuery::namePattern)
            .RearmsSearch()
            .DisabledWhileSearching()
            .Follows(FollowedEdges::Right),
        Control(IDC_LARGER_THAN, &CSorvaneDlg::m_largerThan)
            .Stored("LargerThan")
            .RearmsSearch()
            .DisabledWhileSearching(),
        Control(IDC_SMALLER_THAN, &CSorvaneDlg::m_smallerThan)
            .Stored("SmallerThan")
            .RearmsSearch()
            .DisabledWhileSearching(),
        Control(IDC_LARGER_UNITS, &CSorvaneDlg::m_largerUnits)
            .Stored("LargerThanUnits")
            .RearmsSearch()
            .DisabledWhileSearching(),
        Control(IDC_SMALLER_UNITS, &CSorvaneDlg::m_smallerUnits)
            .Stored("SmallerThanUnits")
            .RearmsSearch()
            .DisabledWhileSearching(),
        Control(IDC_SEARCH_TEXT, &CSorvaneDlg::m_searchText)
            .Stored("SearchText")
            .RearmsSave()
            .Follows(FollowedEdges::Right),
        // For the program's older readers; read by no one.
        FixedSetting("RecursiveSearch", "FALSE"),
        Control(IDC_USE_BEFORE, &CSorvaneDlg::m_useBefore)
            .Stored("UseBefore")
            .RearmsSave()
            .RearmsSearch()
            .DisabledWhileSearching(),
        Control(IDC_USE_AFTER, &CSorvaneDlg::m_useAfter)
            .Stored("UseAfter")
            .RearmsSave()
            .RearmsSearch()
            .DisabledWhileSearching(),
        Control(IDC_BEFORE_DATE, &CSorvaneDlg::m_beforePicker)
            .Stored("Before")
            .RearmsSave()
            .RearmsSearchWhileChecked(&CSorvaneDlg::m_useBefore)
            .DisabledWhileSearching(),
        Control(IDC_AFTER_DATE, &CSorvaneDlg::m_afterPicker)
            .Stored("After")
            .RearmsSave()
            .RearmsSearchWhileChecked(&CSorvaneDlg::m_useAfter)
            .DisabledWhileSearching(),
        Control(IDC_EXCLUDE_PATTERN, &CSorvaneDlg::m_excludePattern)
            .Stored("Exclude")
            .Searched(&SearchQuery::excludePattern)
            .RearmsSearch()
            .DisabledWhileSearching()
            .Follows(FollowedEdges::Right),
        Control(IDC_INCLUDE_HIDDEN, &CSorvaneDlg::m_includeHidden)
            .Stored("IncludeHidden")
            .Searched(&SearchQuery::includeHidden)
            .RearmsSave()
            .RearmsSearch()
            .DisabledWhileSearching(),
        Control(IDC_STOP, &CSorvaneDlg::m_stop).OnClick(&CSorvaneDlg::OnStop).EnabledOnlyWhileSearching(),
        Control(IDC_RESULTS, &CSorvaneDlg::m_results).Follows(FollowedEdges::RightAndBottom),
        Control(IDC_STATUS, &CSorvaneDlg::m_status).Follows(FollowedEdges::Right),
        Control(IDC_REPORT, &CSorvaneDlg::m_report)
            .OnClick(&CSorvaneDlg::OnReport)
            .NeedsSelection()
            .DisabledWhileSearching(),
        Control(IDC_TEXT_FOR_SEARCH, &CSorvaneDlg::m_textForSearch)
            .OnClick(&CSorvaneDlg::OnTextForSearch)
            .NeedsSelection()
            .DisabledWhileSearching(),
        Control(IDC_OPEN, &CSorvaneDlg::m_open).OnClick(&CSorvaneDlg::OnOpen).NeedsSelection().DisabledWhileSearching(),
        Control(IDC_DELETE, &CSorvaneDlg::m_delete)
            .OnClick(&CSorvaneDlg::OnDelete)
            .NeedsSelection()
            .DisabledWhileSearching(),
        // How Text For Search compares; like the search text, never disabled.
        Control(IDC_MATCH_CASE, &CSorvaneDlg::m_matchCase).Stored("MatchCase").CheckedByDefault().RearmsSave(),
        Control(IDC_WHOLE_WORD, &CSorvaneDlg::m_wholeWord).Stored("WholeWord").RearmsSave(),
    };
    return {std::begin(kRows), std::end(kRows)};
}
