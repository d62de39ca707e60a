// The main dialog's result list and the actions on its selected entries.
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
    EnableSelectionActions();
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
    TextSearchOptions options;
    options.matchCase = m_matchCase.IsChecked();
    options.wholeWord = m_wholeWord.IsChecked();
    SearchTextInSelectedFiles(m_searchText.GetText().c_str(), options, SelectedPaths(), m_settingsPath.c_str());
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
