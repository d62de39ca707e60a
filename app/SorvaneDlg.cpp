#include "app/SorvaneDlg.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

#include "actions/win32/ResultActions.h"
#include "app/AboutDlg.h"
#include "app/ResultSelection.h"
#include "app/StartFolder.h"
#include "framework/PaintContext.h"
#include "res/resource.h"
#include "search/win32/Win32FolderEnumerator.h"
#include "settings/win32/SettingsPath.h"
#include "text/Path.h"

namespace {

constexpr int kStartWidth = 750;
constexpr int kStartHeight = 830;

// Items of the unit combo boxes, in this order (the boxes do not sort).
const char* const kUnits[] = {"Bytes", "KB", "MB", "GB"};

void AddUnitItems(const CComboBox& comboBox)
{
    for (const char* unit : kUnits)
        comboBox.AddString(unit);
}

void AddAboutMenuItem(HWND dialog)
{
    HMENU systemMenu = GetSystemMenu(dialog, FALSE);
    if (!systemMenu)
        return;
    char text[256] = "";
    LoadStringA(GetModuleHandleA(nullptr), IDS_ABOUTBOX, text, sizeof text);
    if (text[0] == '\0')
        return;
    AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(systemMenu, MF_STRING, IDM_ABOUTBOX, text);
}

} // namespace

CSorvaneDlg::CSorvaneDlg(std::shared_ptr<IFolderEnumerator> folders)
    : CDialogBase(IDD_SORVANE_DIALOG),
      m_appIcon(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME))),
      m_folders(folders ? std::move(folders) : std::make_shared<CWin32FolderEnumerator>())
{
}

MessageMap CSorvaneDlg::GetMessageMap() const
{
    static const MessageRoute kRoutes[] = {
        OnMessage<&CSorvaneDlg::OnSystemCommand>(WM_SYSCOMMAND),
        OnMessage<&CSorvaneDlg::OnPaintDialog>(WM_PAINT),
        OnMessage<&CSorvaneDlg::OnDragIconQuery>(WM_QUERYDRAGICON),
        OnMessage<&CSorvaneDlg::OnSizingFrame>(WM_SIZING),
        OnMessage<&CSorvaneDlg::OnDebounceTimer>(WM_TIMER),
        OnCommand<&CSorvaneDlg::OnBrowse>(BN_CLICKED, IDC_BROWSE),
        OnCommand<&CSorvaneDlg::OnCriteriaChange>(EN_CHANGE, IDC_FOLDER, IDC_LARGER_THAN),
        OnCommand<&CSorvaneDlg::OnCriteriaChange>(CBN_SELCHANGE, IDC_LARGER_UNITS, IDC_SMALLER_UNITS),
        OnCommand<&CSorvaneDlg::OnSearchTextChange>(EN_CHANGE, IDC_SEARCH_TEXT),
        OnCommand<&CSorvaneDlg::OnDateOptionClick>(BN_CLICKED, IDC_USE_BEFORE, IDC_USE_AFTER),
        OnNotify<&CSorvaneDlg::OnBeforeDateChange>(DTN_DATETIMECHANGE, IDC_BEFORE_DATE),
        OnNotify<&CSorvaneDlg::OnAfterDateChange>(DTN_DATETIMECHANGE, IDC_AFTER_DATE),
        OnCommand<&CSorvaneDlg::OnStop>(BN_CLICKED, IDC_STOP),
        OnCommand<&CSorvaneDlg::OnResultSelChange>(LBN_SELCHANGE, IDC_RESULTS),
        OnCommand<&CSorvaneDlg::OnResultDoubleClick>(LBN_DBLCLK, IDC_RESULTS),
        OnMessage<&CSorvaneDlg::OnResultKey>(WM_VKEYTOITEM),
        OnMessage<&CSorvaneDlg::OnResultCharacter>(WM_CHARTOITEM),
        OnCommand<&CSorvaneDlg::OnEnterKey>(BN_CLICKED, IDOK),
        OnMessage<&CSorvaneDlg::OnContextMenu>(WM_CONTEXTMENU),
        OnCommand<&CSorvaneDlg::OnReport>(BN_CLICKED, IDC_REPORT),
        OnCommand<&CSorvaneDlg::OnTextForSearch>(BN_CLICKED, IDC_TEXT_FOR_SEARCH),
        OnCommand<&CSorvaneDlg::OnDelete>(BN_CLICKED, IDC_DELETE),
        OnCommand<&CSorvaneDlg::OnOpen>(BN_CLICKED, IDC_OPEN),
        OnMessage<&CSorvaneDlg::OnSearchResults>(WM_SEARCH_RESULTS),
        OnMessage<&CSorvaneDlg::OnDestroyDialog>(WM_DESTROY),
    };
    return MakeMessageMap(kRoutes);
}

void CSorvaneDlg::ExchangeControlData()
{
    const std::pair<CControl*, int> controls[] = {
        {&m_folder, IDC_FOLDER},
        {&m_nameFilter, IDC_NAME_FILTER},
        {&m_largerThan, IDC_LARGER_THAN},
        {&m_smallerThan, IDC_SMALLER_THAN},
        {&m_largerUnits, IDC_LARGER_UNITS},
        {&m_smallerUnits, IDC_SMALLER_UNITS},
        {&m_searchText, IDC_SEARCH_TEXT},
        {&m_useBefore, IDC_USE_BEFORE},
        {&m_useAfter, IDC_USE_AFTER},
        {&m_beforePicker, IDC_BEFORE_DATE},
        {&m_afterPicker, IDC_AFTER_DATE},
        {&m_results, IDC_RESULTS},
    };
    for (const auto& [control, id] : controls)
        control->Attach(GetDlgItem(m_window, id));
}

bool CSorvaneDlg::InitializeDialog()
{
    CDialogBase::InitializeDialog();
    AddUnitItems(m_largerUnits);
    AddUnitItems(m_smallerUnits);
    AddAboutMenuItem(m_window);
    SendMessageA(m_window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_appIcon));
    SendMessageA(m_window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_appIcon));
    m_settingsPath = DetermineSettingsPath();
    LoadSettings();
    ApplyStartArguments();
    SetLayoutRules();
    SetStartSize();
    RestorePlacement();
    LayoutControls();
    m_resultDrag.Attach(m_results.GetSafeHwnd(), [this] { return SelectedPaths(); });
    return true;
}

void CSorvaneDlg::SetStartSize()
{
    // The window with its frame, top-left corner unchanged.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(m_window, &placement);
    placement.rcNormalPosition.right = placement.rcNormalPosition.left + kStartWidth;
    placement.rcNormalPosition.bottom = placement.rcNormalPosition.top + kStartHeight;
    SetWindowPlacement(m_window, &placement);
}

bool CSorvaneDlg::OnSystemCommand(WPARAM command, LPARAM)
{
    // The low four bits are the system's own.
    if ((command & 0xFFF0) != IDM_ABOUTBOX)
        return false;
    CAboutDlg about;
    about.DoModal(m_window);
    return true;
}

bool CSorvaneDlg::OnPaintDialog()
{
    if (!IsIconic(m_window))
        return false;
    CPaintContext paint(m_window);
    SendMessageA(m_window, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(paint.GetDC()), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(m_window, &client);
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(paint.GetDC(), x, y, m_appIcon);
    return true;
}

LRESULT CSorvaneDlg::OnDragIconQuery()
{
    return reinterpret_cast<LRESULT>(m_appIcon);
}

CTextBuffer CSorvaneDlg::SearchedFolder() const
{
    // Before the first search the list is empty, and the folder field serves.
    if (!m_searchStarted)
        return CTextBuffer(m_folder.GetWholeText().c_str());
    return CTextBuffer(m_searchedFolder.Text());
}

std::vector<std::string> CSorvaneDlg::SelectedPaths() const
{
    return GetSelectedPaths(m_results, SearchedFolder().Text());
}

void CSorvaneDlg::OnResultSelChange()
{
    UpdateActionButtons(m_window, m_results);
}

void CSorvaneDlg::OnResultDoubleClick()
{
    // The list reports a double-click below its last entry too: only one on
    // an entry opens it.
    HWND list = m_results.GetSafeHwnd();
    const DWORD position = GetMessagePos();
    POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    ScreenToClient(list, &point);
    const LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    if (HIWORD(hit) != 0)
        return;
    std::string entry;
    if (m_results.GetEntry(LOWORD(hit), entry))
        OpenSelectedFiles({JoinPath(SearchedFolder().Text(), entry.c_str()).Text()});
}

LRESULT CSorvaneDlg::OnResultCharacter()
{
    // Wine asks about characters too, although the list holds its texts:
    // the list's own search for the typed letter stays.
    return -1;
}

void CSorvaneDlg::OnReport()
{
    ReportSelectedFiles(SelectedPaths(), m_settingsPath.c_str());
}

void CSorvaneDlg::OnTextForSearch()
{
    SearchTextInSelectedFiles(m_searchText.GetText().c_str(), SelectedPaths(),
                              m_settingsPath.c_str());
}

void CSorvaneDlg::OnDelete()
{
    if (DeleteSelectedFiles(SelectedPaths()))
        RearmSearchTimer();
}

void CSorvaneDlg::OnOpen()
{
    OpenSelectedFiles(SelectedPaths());
}

void CSorvaneDlg::OnBrowse()
{
    BrowseForStartFolder(m_folder);
}
