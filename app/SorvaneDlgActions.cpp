// What is derived from the table of the actions on the selected results:
// the buttons' clicks and enabling, the list's keys and its right-click
// menu; and the actions that run at once on the window's thread.
#include "app/SorvaneDlg.h"

#include "app/ResultActions.h"
#include "app/ResultMenu.h"
#include "framework/ui/AppMessageBox.h"
#include "framework/ui/Clipboard.h"
#include "text/Lines.h"

bool CSorvaneDlg::IsAtHand(const ActionRow& row) const
{
    // Only one search or action runs on the worker at a time. While an
    // action runs it works on the listed files, so only the actions that
    // merely read the list (copying paths, selecting all) are at hand.
    if (m_action)
        return row.onlyReadsList;
    return !(m_search && row.prepare);
}

bool CSorvaneDlg::CanRunNow(const ActionRow& row) const
{
    return IsAtHand(row) && (!row.needsSelection || m_results.SelectedCount() > 0);
}

void CSorvaneDlg::RunAction(const ActionRow& row)
{
    // Keys and menu items come here in any state: an action that cannot
    // run now does nothing, as its disabled button would.
    if (!CanRunNow(row))
        return;
    if (row.run)
    {
        (this->*row.run)();
        return;
    }
    // The action's questions are part of it: no search starts meanwhile.
    BeginAction();
    std::unique_ptr<CActionJob> job;
    try
    {
        job = (this->*row.prepare)();
    }
    catch (...)
    {
        EndAction({});
        throw;
    }
    if (job)
        StartActionStep(std::move(job));
    else
        EndAction({});
}

void CSorvaneDlg::EnableActions()
{
    const bool selected = m_results.SelectedCount() > 0;
    for (const ActionRow& row : Actions())
    {
        if (row.button)
            EnableWindow(GetDlgItem(m_window, row.id), IsAtHand(row) && (selected || !row.needsSelection));
    }
}

bool CSorvaneDlg::OnActionButton(int id)
{
    for (const ActionRow& row : Actions())
    {
        if (row.button && row.id == id)
        {
            RunAction(row);
            return true;
        }
    }
    return false;
}

bool CSorvaneDlg::RunActionOfKey(WORD key, bool withControl)
{
    for (const ActionRow& row : Actions())
    {
        if (row.key == key && row.withControl == withControl)
        {
            RunAction(row);
            return true;
        }
    }
    return false;
}

bool CSorvaneDlg::OnEnterKey()
{
    if (IsCompletionOpen())
        return true;
    // Enter anywhere else keeps its meaning: the dialog ends.
    if (GetFocus() != m_results.GetSafeHwnd())
        return false;
    for (const ActionRow& row : Actions())
    {
        if (row.key == VK_RETURN)
            RunAction(row);
    }
    return true;
}

bool CSorvaneDlg::OnContextMenu(WPARAM window, LPARAM position)
{
    if (reinterpret_cast<HWND>(window) != m_results.GetSafeHwnd())
        return false;
    const POINT place = SelectForResultMenu(position);
    std::vector<PopupMenuItem> items;
    for (const ActionRow& row : Actions())
    {
        if (row.menuText)
            items.push_back({static_cast<UINT>(row.id), row.menuText, CanRunNow(row)});
    }
    const UINT chosen = ChooseFromPopupMenu(m_window, place, items);
    for (const ActionRow& row : Actions())
    {
        if (chosen != 0 && row.menuText && static_cast<UINT>(row.id) == chosen)
            RunAction(row);
    }
    return true;
}

void CSorvaneDlg::OnOpen()
{
    OpenSelectedFiles(m_window, SelectedPaths());
}

void CSorvaneDlg::OnShowInFolder()
{
    ShowSelectedFilesInFolders(m_window, SelectedPaths());
}

void CSorvaneDlg::OnCopyFullPath()
{
    if (!PutTextOnClipboard(m_window, JoinLines(SelectedPaths())))
        AppMessageBox(m_window, "The full paths could not be put on the clipboard.");
}

void CSorvaneDlg::OnSelectAll()
{
    m_results.SelectAll();
    EnableActions();
}
