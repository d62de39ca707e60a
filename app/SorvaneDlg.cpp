// The main dialog's shell: its message map, its start, the About item of its
// system menu and its icon.
#include "app/SorvaneDlg.h"

#include <commctrl.h>

#include <utility>

#include "actions/win32/FileSystemDeleteOperations.h"
#include "actions/win32/Win32FileReader.h"
#include "app/AboutDlg.h"
#include "framework/ui/PaintContext.h"
#include "res/resource.h"
#include "search/win32/Win32FolderEnumerator.h"
#include "settings/win32/SettingsPath.h"

namespace
{

constexpr int kStartWidth = 750;
constexpr int kStartHeight = 830;

// Routes over every id: the table of controls says which controls they serve.
constexpr UINT kFirstId = 0;
// WM_COMMAND carries the control's id in a 16-bit word, so no higher id can arrive.
constexpr UINT kLastId = 0xFFFF;

void AddAboutMenuItem(HWND dialog)
{
    // FALSE gives the window's own copy of the system menu, so that the item appended below shows
    // in this window alone.
    HMENU systemMenu = GetSystemMenu(dialog, FALSE);
    if (!systemMenu)
        return;
    char text[256] = "";
    // A string that cannot be loaded leaves text empty, and then neither the separator nor the
    // item is added.
    LoadStringA(GetModuleHandleA(nullptr), IDS_ABOUTBOX, text, sizeof text);
    if (text[0] == '\0')
        return;
    AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(systemMenu, MF_STRING, IDM_ABOUTBOX, text);
}

} // namespace

// Each member of files is looked at by itself: a host that gives only deleteFile still gets the
// platform's enumerator and readers.
CSorvaneDlg::CSorvaneDlg(FileSystemAccess files)
    : CDialogBase(IDD_SORVANE_DIALOG), m_appIcon(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME))),
      m_files(std::move(files))
{
    if (!m_files.folders)
        m_files.folders = std::make_shared<CWin32FolderEnumerator>();
    // A factory, unlike the one shared enumerator above: each call makes a new reader, owned by
    // its caller.
    if (!m_files.textReaders)
        m_files.textReaders = [] { return std::make_unique<CWin32FileReader>(); };
    if (!m_files.deleteFile)
        m_files.deleteFile = DeleteFileForGood;
}

MessageMap CSorvaneDlg::GetMessageMap() const
{
    // Static, so that the routes are built once and outlive this call. Their order counts: the
    // routes for IDOK and IDCANCEL stand before the BN_CLICKED route over every id, whose range
    // takes in both.
    static const MessageRoute kRoutes[] = {
        OnMessage<&CSorvaneDlg::OnSystemCommand>(WM_SYSCOMMAND),
        OnMessage<&CSorvaneDlg::OnPaintDialog>(WM_PAINT),
        OnMessage<&CSorvaneDlg::OnDragIconQuery>(WM_QUERYDRAGICON),
        OnMessage<&CSorvaneDlg::OnSizingFrame>(WM_SIZING),
        OnMessage<&CSorvaneDlg::OnTimer>(WM_TIMER),
        OnMessage<&CSorvaneDlg::OnNotifyFormat>(WM_NOTIFYFORMAT),
        OnNotify<&CSorvaneDlg::OnResultCellText>(LVN_GETDISPINFOW, IDC_RESULTS),
        OnNotify<&CSorvaneDlg::OnResultSelectionChange>(LVN_ITEMCHANGED, IDC_RESULTS),
        OnNotify<&CSorvaneDlg::OnResultSelectionChange>(LVN_ODSTATECHANGED, IDC_RESULTS),
        OnNotify<&CSorvaneDlg::OnResultDoubleClick>(NM_DBLCLK, IDC_RESULTS),
        OnNotify<&CSorvaneDlg::OnResultFindName>(LVN_ODFINDITEMW, IDC_RESULTS),
        OnNotify<&CSorvaneDlg::OnResultColumnClick>(LVN_COLUMNCLICK, IDC_RESULTS),
        OnNotify<&CSorvaneDlg::OnResultKey>(LVN_KEYDOWN, IDC_RESULTS),
        OnNotify<&CSorvaneDlg::OnResultDragOut>(LVN_BEGINDRAG, IDC_RESULTS),
        // The list passes on its header's notifications, under the header's id.
        OnNotify<&CSorvaneDlg::OnResultColumnResized>(HDN_ENDTRACKW, kFirstId, kLastId),
        // Before the table's routes, which leave IDOK to end the dialog.
        OnCommand<&CSorvaneDlg::OnEnterKey>(BN_CLICKED, IDOK),
        OnCommand<&CSorvaneDlg::OnEscapeKey>(BN_CLICKED, IDCANCEL),
        OnMessage<&CSorvaneDlg::OnContextMenu>(WM_CONTEXTMENU),
        OnCommand<&CSorvaneDlg::OnControlCommand>(BN_CLICKED, kFirstId, kLastId),
        OnCommand<&CSorvaneDlg::OnControlCommand>(EN_CHANGE, kFirstId, kLastId),
        OnCommand<&CSorvaneDlg::OnControlCommand>(CBN_SELCHANGE, kFirstId, kLastId),
        OnNotify<&CSorvaneDlg::OnControlNotify>(DTN_DATETIMECHANGE, kFirstId, kLastId),
        OnMessage<&CSorvaneDlg::OnWorkerWakeUp>(WM_WORKER_WAKE_UP),
        OnMessage<&CSorvaneDlg::OnDestroyDialog>(WM_DESTROY),
    };
    return MakeMessageMap(kRoutes);
}

// The order of the steps matters. The settings path is determined before the settings are loaded,
// and the start arguments come after them, so that an argument can replace a stored value. The
// fixed start size precedes RestorePlacement, which may put a stored one in its place, and the
// controls are laid out last, for the size that results.
bool CSorvaneDlg::InitializeDialog()
{
    CDialogBase::InitializeDialog();
    AddSizeUnits();
    SetUpResultList();
    AddAboutMenuItem(m_window);
    // Both sizes get the same handle. LoadIconA's icons are shared, so the dialog has no
    // DestroyIcon to call.
    SendMessageA(m_window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_appIcon));
    SendMessageA(m_window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_appIcon));
    m_settingsPath = DetermineSettingsPath();
    LoadSettings();
    ApplyStartArguments();
    AttachCompletion();
    SetLayoutRules();
    SetStartSize();
    RestorePlacement();
    LayoutControls();
    return true;
}

void CSorvaneDlg::SetStartSize()
{
    // The window with its frame, top-left corner unchanged.
    WINDOWPLACEMENT placement{};
    // The placement calls need length filled in beforehand.
    placement.length = sizeof placement;
    GetWindowPlacement(m_window, &placement);
    // Only the right and bottom edges change: with left at 100, right becomes 100 + 750 = 850.
    placement.rcNormalPosition.right = placement.rcNormalPosition.left + kStartWidth;
    placement.rcNormalPosition.bottom = placement.rcNormalPosition.top + kStartHeight;
    SetWindowPlacement(m_window, &placement);
}

// Returns false for every command but the About item's, which leaves moving, closing and the like
// to the default handling. IDM_ABOUTBOX must have its low four bits clear, or the masked command
// could never equal it.
bool CSorvaneDlg::OnSystemCommand(WPARAM command, LPARAM)
{
    // The low four bits are the system's own.
    if ((command & 0xFFF0) != IDM_ABOUTBOX)
        return false;
    CAboutDlg about;
    about.DoModal(m_window);
    return true;
}

// Draws only while the window is minimized, with the icon in the middle of the client area;
// otherwise false leaves the painting to the default handling.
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
    // The + 1 rounds an odd gap up: a client width of 37 and an icon of 32 give (37 - 32 + 1) / 2
    // = 3.
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(paint.GetDC(), x, y, m_appIcon);
    return true;
}

// The system asks for this icon when a minimized window is dragged. It gets the handle that the
// dialog goes on using.
LRESULT CSorvaneDlg::OnDragIconQuery()
{
    return reinterpret_cast<LRESULT>(m_appIcon);
}
