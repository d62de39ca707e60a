#pragma once
// The main dialog: the search query's fields, the result list with the
// actions on its selection, and the search and the actions that run on a
// worker thread.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ActionJob.h"
#include "app/FileSystemAccess.h"
#include "app/ResultCollation.h"
#include "app/SorvaneDlgActions.h"
#include "app/SorvaneDlgControls.h"
#include "framework/system/WorkerRun.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DatePicker.h"
#include "framework/ui/DialogBase.h"
#include "framework/ui/Edit.h"
#include "framework/ui/EditCompletion.h"
#include "framework/ui/ListView.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/Resizer.h"
#include "res/resource.h"
#include "search/FoundFiles.h"
#include "search/ResultOrder.h"
#include "search/SearchQuery.h"
#include "search/win32/SearchRun.h"
#include "settings/SearchHistory.h"
#include "settings/win32/SettingsFile.h"
#include "text/TextBuffer.h"

// Posted by the worker of a search or an action: found entries or the end
// wait for the dialog. It carries nothing.
constexpr UINT WM_WORKER_WAKE_UP = WM_APP + 1;

class CSorvaneDlg : public CDialogBase
{
public:
    // Searches and actions reach the file system through files; the
    // platform's calls unless a test host gives others.
    explicit CSorvaneDlg(FileSystemAccess files = {});

protected:
    bool InitializeDialog() override;
    void ExchangeControlData() override;
    MessageMap GetMessageMap() const override;

private:
    // The dialog's timers.
    static constexpr UINT_PTR IDT_SAVE_SETTINGS = 1000;
    static constexpr UINT_PTR IDT_START_SEARCH = 1001;
    // Takes the found entries and shows the status text while a search runs,
    // also while the worker sits in a slow enumeration and sends nothing.
    static constexpr UINT_PTR IDT_TAKE_RESULTS = 1002;
    // Shows how far a running action has come.
    static constexpr UINT_PTR IDT_SHOW_PROGRESS = 1003;

    // The table of the controls (after the class) and what is derived from it
    // (SorvaneDlgControls.cpp)
    static ControlTable Controls();
    static const ControlRow* FindControlRow(int id);
    // The control of a row; none for a setting of no control.
    CControl* ControlOf(const ControlRow& row);
    // The texts of the query that edits give as typed, and its options
    // that check boxes give.
    void ReadSearchedControls(SearchQuery& query) const;
    bool OnControlCommand(WPARAM codeAndId, LPARAM);
    bool OnControlNotify(const NMHDR& header);
    void OnControlChange(const ControlRow& row);
    void AddSizeUnits();
    // The query's controls while a search or an action runs, and Stop.
    void EnableForWork(bool working);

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
    // The result list's columns: its order and their widths, after the
    // controls' keys.
    static std::vector<SettingsKey> ResultListKeys();
    void LoadResultListSettings(SettingsMap& values);
    void AddResultListSettings(SettingsEntries& entries) const;
    // Does nothing while the settings load.
    void SaveSettings();

    // The folders and name filters searched lately: kept in the settings
    // file and offered as the fields complete (SorvaneDlgHistory.cpp)
    std::vector<CSearchHistory*> Histories();
    void AttachCompletion();
    void OfferHistory();
    // A field's list of suggestions is open. Enter and Esc then reach the
    // dialog as OK and Cancel under Wine, whose completion does not claim
    // them: they do not end the dialog.
    bool IsCompletionOpen() const;
    bool OnEscapeKey();
    // Takes the folder (as typed and as resolved) and the name filter of a
    // search into the history, and writes it.
    void RecordSearched(const std::string& typedFolder, const std::string& folder, const std::string& namePattern);

    // Layout (SorvaneDlgLayout.cpp)
    void SetLayoutRules();
    bool OnSizingFrame();
    void LayoutControls();

    // Scheduling and the search's worker (SorvaneDlgSearch.cpp)
    // Every timer of the dialog: the search's and the save's one-second
    // delays, the poll for found files and the action's progress.
    bool OnTimer(WPARAM timerId, LPARAM);
    void OnStop();
    void RearmSearchTimer();
    void RearmSaveTimer();
    void RearmTimer(UINT_PTR timerId);
    void StartSearch();
    void OnWorkerWakeUp();
    void TakeSearchResults();
    void EndSearch(const SearchTotals& totals);
    void ShowSearchStatus();
    bool OnDestroyDialog();

    // The table of the actions on the selected results (after the class)
    // and what is derived from it: the buttons, the list's keys and its
    // right-click menu, what is enabled when (SorvaneDlgActions.cpp)
    static ActionTable Actions();
    // Runs the action unless it cannot run now (nothing selected, or work
    // that excludes it runs), as a disabled button would.
    void RunAction(const ActionRow& row);
    bool CanRunNow(const ActionRow& row) const;
    bool IsAtHand(const ActionRow& row) const;
    // Enables the actions' buttons that can run now.
    void EnableActions();
    bool OnActionButton(int id);
    // False when no action has that key.
    bool RunActionOfKey(WORD key, bool withControl);

    bool OnEnterKey();
    bool OnContextMenu(WPARAM window, LPARAM position);

    // An action on the worker, from its first step to its last
    // (SorvaneDlgActionRun.cpp)
    void BeginAction();
    void StartActionStep(std::unique_ptr<CActionJob> job);
    void ShowActionProgress();
    void TakeActionEnd();
    void EndAction(const ActionEnd& end);

    // The result list (SorvaneDlgResultList.cpp)
    void SetUpResultList();
    void ClearResults();
    // Lists the files found since the last call, each in its place.
    void ListNewResults();
    LRESULT OnNotifyFormat();
    void OnResultSelectionChange(const NMHDR& header);
    void OnResultDoubleClick(const NMHDR& header);
    void OnResultCellText(NMHDR& header);
    LRESULT OnResultFindName(const NMHDR& header);
    void OnResultColumnClick(const NMHDR& header);
    // A column's width dragged: kept in the settings file.
    void OnResultColumnResized(const NMHDR& header);
    void OnResultKey(const NMHDR& header);
    void OnResultDragOut();
    // Sorts the list, its selection kept on the same files.
    void SortResults(ResultSort sort);
    // Runs reorder (a change of m_order, true when rows shown before moved)
    // and lists its rows, the selection and the focus kept on the same files.
    template <typename Reorder>
    void ReorderResults(Reorder reorder);
    void ShowSortArrow();
    // Where the right-click menu opens; a right-click on a row outside the
    // selection first selects that row alone.
    POINT SelectForResultMenu(LPARAM position);
    // The files of the selected rows, in list order.
    std::vector<uint32_t> SelectedFiles() const;
    // The folder that the listed entries are relative to.
    CTextBuffer SearchedFolder() const;
    // The selected entries' full paths, in list order.
    std::vector<std::string> SelectedPaths() const;
    std::string FullPathOf(uint32_t file) const;
    void OnBrowse();

    // The actions' handlers: on the window's thread (SorvaneDlgActions.cpp),
    // the reports (SorvaneDlgReports.cpp), removing files
    // (SorvaneDlgRemoval.cpp)
    void OnOpen();
    void OnShowInFolder();
    void OnCopyFullPath();
    void OnSelectAll();
    std::unique_ptr<CActionJob> PrepareReport();
    std::unique_ptr<CActionJob> PrepareTextSearch();
    std::unique_ptr<CActionJob> PrepareDelete();
    std::unique_ptr<CActionJob> PrepareMoveToRecycleBin();
    // Save Results As... (SorvaneDlgSaveResults.cpp)
    std::unique_ptr<CActionJob> PrepareSaveResults();

    bool m_loading = false;
    // The settings have been saved since the start.
    bool m_settingsSaved = false;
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
    CListView m_results;
    // What the list shows: the files found and their order.
    CListBoxCollation m_collation;
    CFoundFiles m_found;
    CResultOrder m_order{m_found, m_collation};
    CControl m_status;
    CProgressBar m_progress;
    CCheckBox m_matchCase;
    CCheckBox m_wholeWord;
    CResizer m_resizer;
    CSearchHistory m_folderHistory{"FolderHistory", HistorySameness::IgnoringCase};
    CSearchHistory m_filterHistory{"FilterHistory", HistorySameness::Exact};
    CEditCompletion m_folderCompletion;
    CEditCompletion m_filterCompletion;
    // The full path of "Sorvane.ini", fixed while the dialog initialises;
    // the reports go into its folder.
    std::string m_settingsPath;

    FileSystemAccess m_files;
    // The running search; empty when none runs.
    std::unique_ptr<CSearchRun> m_search;
    // The folder of the search that filled the list.
    CTextBuffer m_searchedFolder;
    // A search became due while a search or an action ran; it starts when
    // that one has ended.
    bool m_searchDue = false;
    // When the status line last showed the folder being scanned.
    ULONGLONG m_statusShownAt = 0;
    // When the list last took in the files found since.
    ULONGLONG m_listedAt = 0;
    // Set by the first search and never cleared: from then on the list's
    // entries are relative to m_searchedFolder, not to the folder field.
    bool m_listFromSearch = false;

    // The action that runs, from its button, key or menu item, its
    // questions included, to the end of its last step.
    struct RunningAction
    {
        // What the status line showed before, given back at the end.
        std::string statusBefore;
        // The step on the worker, if one runs or has just ended.
        std::shared_ptr<CActionJob> job;
        std::unique_ptr<CWorkerRun> run;
    };
    std::unique_ptr<RunningAction> m_action;
};

inline ControlTable CSorvaneDlg::Controls()
{
    // In the order of the settings file's keys.
    static constexpr ControlRow kRows[] = {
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
        // Shown only while an action runs, and laid out when it is shown.
        Control(IDC_PROGRESS, &CSorvaneDlg::m_progress).Follows(FollowedEdges::Right),
        // How Text For Search compares; like the search text, never disabled.
        Control(IDC_MATCH_CASE, &CSorvaneDlg::m_matchCase).Stored("MatchCase").CheckedByDefault().RearmsSave(),
        Control(IDC_WHOLE_WORD, &CSorvaneDlg::m_wholeWord).Stored("WholeWord").RearmsSave(),
    };
    return {std::begin(kRows), std::end(kRows)};
}

inline ActionTable CSorvaneDlg::Actions()
{
    // In the menu's order. The dialog manager turns Enter into IDOK before
    // the list sees it: OnEnterKey runs Enter's row.
    static constexpr ActionRow kRows[] = {
        Action(IDC_OPEN).Button().Menu("&Open\tEnter").Key(VK_RETURN).NeedsSelection().Runs(&CSorvaneDlg::OnOpen),
        Action(IDM_SHOW_IN_FOLDER).Menu("Open Containing &Folder").NeedsSelection().Runs(&CSorvaneDlg::OnShowInFolder),
        Action(IDM_COPY_FULL_PATH)
            .Menu("&Copy Full Path\tCtrl+C")
            .CtrlKey('C')
            .NeedsSelection()
            .OnlyReadsList()
            .Runs(&CSorvaneDlg::OnCopyFullPath),
        Action(IDC_REPORT).Button().Menu("Files &Report").NeedsSelection().RunsOnWorker(&CSorvaneDlg::PrepareReport),
        Action(IDC_TEXT_FOR_SEARCH)
            .Button()
            .Menu("&Text For Search")
            .NeedsSelection()
            .RunsOnWorker(&CSorvaneDlg::PrepareTextSearch),
        Action(IDC_DELETE)
            .Button()
            .Menu("&Delete\tDel")
            .Key(VK_DELETE)
            .NeedsSelection()
            .RunsOnWorker(&CSorvaneDlg::PrepareDelete),
        Action(IDM_MOVE_TO_RECYCLE_BIN)
            .Menu("Move to Recycle &Bin")
            .NeedsSelection()
            .RunsOnWorker(&CSorvaneDlg::PrepareMoveToRecycleBin),
        Action(IDM_SAVE_RESULTS)
            .Menu("&Save Results As...\tCtrl+S")
            .CtrlKey('S')
            .RunsOnWorker(&CSorvaneDlg::PrepareSaveResults),
        Action(0).CtrlKey('A').OnlyReadsList().Runs(&CSorvaneDlg::OnSelectAll),
    };
    return {std::begin(kRows), std::end(kRows)};
}
