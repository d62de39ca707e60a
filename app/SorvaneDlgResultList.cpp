// The main dialog's result list: its selection, a double-click, the place of
// its right-click menu, and its entries as full paths.
#include "app/SorvaneDlg.h"

#include <windowsx.h>

#include "app/ResultActions.h"
#include "app/SelectedPaths.h"
#include "app/StartFolder.h"
#include "text/Path.h"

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
    EnableActions();
}

void CSorvaneDlg::OnResultDoubleClick()
{
    // As Open, no action while another runs. The list reports a
    // double-click below its last entry too: only one on an entry opens it.
    if (m_action)
        return;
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
        EnableActions();
    }
    return place;
}

void CSorvaneDlg::OnBrowse()
{
    BrowseForStartFolder(m_folder);
}
