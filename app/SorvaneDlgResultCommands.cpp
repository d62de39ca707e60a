// The main dialog's commands on the selected results besides the buttons:
// the list's keys and its right-click menu, both read from one table.
#include "app/SorvaneDlg.h"

#include <windowsx.h>

#include <iterator>

#include "app/ResultActions.h"
#include "app/ResultMenu.h"
#include "framework/ui/AppMessageBox.h"
#include "framework/ui/Clipboard.h"
#include "res/resource.h"
#include "text/Lines.h"

TableRows<CSorvaneDlg::ResultCommand> CSorvaneDlg::ResultCommands()
{
    // In the menu's order. The dialog manager turns Enter into IDOK before
    // the list sees it: OnEnterKey runs Enter's row.
    static const ResultCommand kCommands[] = {
        {IDC_OPEN, "&Open\tEnter", VK_RETURN, false, &CSorvaneDlg::OnOpen},
        {IDM_SHOW_IN_FOLDER, "Open Containing &Folder", 0, false, &CSorvaneDlg::OnShowInFolder},
        {IDM_COPY_FULL_PATH, "&Copy Full Path\tCtrl+C", 'C', true, &CSorvaneDlg::OnCopyFullPath},
        {IDC_REPORT, "Files &Report", 0, false, &CSorvaneDlg::OnReport},
        {IDC_TEXT_FOR_SEARCH, "&Text For Search", 0, false, &CSorvaneDlg::OnTextForSearch},
        {IDC_DELETE, "&Delete\tDel", VK_DELETE, false, &CSorvaneDlg::OnDelete},
        {0, nullptr, 'A', true, &CSorvaneDlg::OnSelectAll},
    };
    return {std::begin(kCommands), std::end(kCommands)};
}

LRESULT CSorvaneDlg::OnResultKey(WPARAM keyAndCaret, LPARAM)
{
    const WORD key = LOWORD(keyAndCaret);
    const bool withControl = GetKeyState(VK_CONTROL) < 0;
    for (const ResultCommand& command : ResultCommands())
    {
        if (command.key == key && command.withControl == withControl)
        {
            (this->*command.run)();
            // The key has been handled.
            return -2;
        }
    }
    // The list's own meaning of the key.
    return -1;
}

bool CSorvaneDlg::OnEnterKey()
{
    // Enter anywhere else keeps its meaning: the dialog ends.
    if (GetFocus() != m_results.GetSafeHwnd())
        return false;
    for (const ResultCommand& command : ResultCommands())
    {
        if (command.key == VK_RETURN)
            (this->*command.run)();
    }
    return true;
}

bool CSorvaneDlg::OnContextMenu(WPARAM window, LPARAM position)
{
    if (reinterpret_cast<HWND>(window) != m_results.GetSafeHwnd())
        return false;
    const POINT place = ResultMenuPlace(position);
    const bool selection = m_results.GetSelCount() > 0;
    std::vector<PopupMenuItem> items;
    for (const ResultCommand& command : ResultCommands())
    {
        if (command.menuId != 0)
            items.push_back({command.menuId, command.menuText, selection});
    }
    const UINT chosen = ChooseFromPopupMenu(m_window, place, items);
    for (const ResultCommand& command : ResultCommands())
    {
        if (chosen != 0 && command.menuId == chosen)
            (this->*command.run)();
    }
    return true;
}

POINT CSorvaneDlg::ResultMenuPlace(LPARAM position)
{
    HWND list = m_results.GetSafeHwnd();
    // Shift+F10 and the menu key give no position: the menu opens at the
    // entry with the focus rectangle, or at the list's corner.
    if (position == -1)
    {
        POINT place{0, 0};
        RECT item{};
        RECT client{};
        GetClientRect(list, &client);
        const LRESULT caret = SendMessageA(list, LB_GETCARETINDEX, 0, 0);
        if (caret != LB_ERR && SendMessageA(list, LB_GETITEMRECT, caret, reinterpret_cast<LPARAM>(&item)) != LB_ERR &&
            item.bottom > client.top && item.bottom <= client.bottom)
            place = {item.left, item.bottom};
        ClientToScreen(list, &place);
        return place;
    }
    // A right-click on an entry outside the selection selects it alone
    // first, as Explorer does; on a selected one the selection stays.
    const POINT place{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    POINT inList = place;
    ScreenToClient(list, &inList);
    const LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(inList.x, inList.y));
    const int index = LOWORD(hit);
    if (HIWORD(hit) == 0 && SendMessageA(list, LB_GETSEL, index, 0) == 0)
    {
        SendMessageA(list, LB_SETSEL, FALSE, -1);
        SendMessageA(list, LB_SETSEL, TRUE, index);
        SendMessageA(list, LB_SETCARETINDEX, index, FALSE);
        // Selecting from here sends no LBN_SELCHANGE.
        EnableSelectionActions();
    }
    return place;
}

void CSorvaneDlg::OnSelectAll()
{
    m_results.SelectAll();
    // Selecting from here sends no LBN_SELCHANGE.
    EnableSelectionActions();
}

void CSorvaneDlg::OnCopyFullPath()
{
    // With nothing selected the clipboard keeps what it holds.
    const std::vector<std::string> paths = SelectedPaths();
    if (paths.empty())
        return;
    if (!PutTextOnClipboard(m_window, JoinLines(paths)))
        AppMessageBox("The full paths could not be put on the clipboard.");
}

void CSorvaneDlg::OnShowInFolder()
{
    ShowSelectedFilesInFolders(SelectedPaths());
}
