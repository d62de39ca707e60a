// The main dialog's result list: its rows and columns, their order, the
// selection, a double-click, dragging out, the place of its right-click
// menu, and its entries as full paths.
#include "app/SorvaneDlg.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cwchar>

#include "app/BrowseButton.h"
#include "app/ResultActions.h"
#include "app/ResultCells.h"
#include "app/ResultListColumns.h"
#include "framework/system/AnsiText.h"
#include "framework/ui/FileDrag.h"
#include "text/Path.h"

CTextBuffer CSorvaneDlg::SearchedFolder() const
{
    // Before the first search the list is empty, and the folder field serves.
    if (!m_listFromSearch)
        return CTextBuffer(m_folder.GetWholeText().c_str());
    return CTextBuffer(m_searchedFolder.Text());
}

std::string CSorvaneDlg::FullPathOf(uint32_t file) const
{
    return JoinPath(SearchedFolder().Text(), m_found.Path(file)).Text();
}

std::vector<uint32_t> CSorvaneDlg::SelectedFiles() const
{
    std::vector<uint32_t> files;
    for (size_t row : m_results.SelectedRows())
    {
        if (row < m_order.Count())
            files.push_back(m_order.FileAt(row));
    }
    return files;
}

std::vector<std::string> CSorvaneDlg::SelectedPaths() const
{
    const CTextBuffer folder = SearchedFolder();
    std::vector<std::string> paths;
    for (uint32_t file : SelectedFiles())
        paths.emplace_back(JoinPath(folder.Text(), m_found.Path(file)).Text());
    return paths;
}

void CSorvaneDlg::SetUpResultList()
{
    std::vector<ListColumn> columns;
    for (const ResultListColumn& column : kResultListColumns)
        columns.push_back({column.title, column.width, column.alignRight});
    m_results.SetUp(columns);
}

void CSorvaneDlg::ClearResults()
{
    m_results.SetRowCount(0);
    m_order.Clear();
    m_found.Clear();
}

template <typename Reorder>
void CSorvaneDlg::ReorderResults(Reorder reorder)
{
    const size_t rowsBefore = m_results.RowCount();
    ListSelection selection = m_results.Selection();
    const bool kept = selection.all || !selection.rows.empty() || selection.focused;
    std::vector<uint32_t> files;
    std::vector<uint32_t> focusedFile;
    if (kept)
    {
        for (size_t row : selection.rows)
            files.push_back(m_order.FileAt(row));
        if (selection.focused && *selection.focused < m_order.Count())
            focusedFile.push_back(m_order.FileAt(*selection.focused));
    }
    const bool moved = reorder();
    m_results.SetRowCount(m_order.Count());
    if (!moved)
        return;
    m_results.RedrawRows();
    if (!kept)
        return;
    // Every row stays selected only when no new one came.
    if (selection.all && m_order.Count() != rowsBefore)
    {
        selection.all = false;
        // The rows before were the files found first.
        for (size_t row = 0; row < rowsBefore; ++row)
            files.push_back(static_cast<uint32_t>(row));
    }
    if (!selection.all)
        selection.rows = m_order.RowsOf(files);
    const std::vector<size_t> focused = m_order.RowsOf(focusedFile);
    selection.focused.reset();
    if (!focused.empty())
        selection.focused = focused.front();
    m_results.Select(selection);
}

void CSorvaneDlg::ListNewResults()
{
    // Without a selection or a focus, nothing moves with the rows.
    if (m_results.SelectedCount() == 0 && !m_results.FocusedRow())
    {
        const bool moved = m_order.PlaceNew();
        m_results.SetRowCount(m_order.Count());
        if (moved)
            m_results.RedrawRows();
        return;
    }
    ReorderResults([this] { return m_order.PlaceNew(); });
}

void CSorvaneDlg::SortResults(ResultSort sort)
{
    ReorderResults([this, sort] {
        m_order.SortBy(sort);
        return true;
    });
    ShowSortArrow();
}

void CSorvaneDlg::ShowSortArrow()
{
    const ResultSort& sort = m_order.Sort();
    for (size_t index = 0; index < std::size(kResultListColumns); ++index)
    {
        if (sort.column == kResultListColumns[index].column)
        {
            m_results.ShowSortArrow(static_cast<int>(index), sort.descending ? SortArrow::Down : SortArrow::Up);
            return;
        }
    }
    m_results.ShowSortArrow(-1, SortArrow::None);
}

LRESULT CSorvaneDlg::OnNotifyFormat()
{
    // The list's notifications carry wide texts, whatever the dialog's own are.
    return NFR_UNICODE;
}

void CSorvaneDlg::OnResultSelectionChange(const NMHDR& header)
{
    if (header.code == LVN_ITEMCHANGED)
    {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if ((change.uChanged & LVIF_STATE) == 0 || ((change.uOldState ^ change.uNewState) & LVIS_SELECTED) == 0)
            return;
    }
    EnableActions();
}

void CSorvaneDlg::OnResultCellText(NMHDR& header)
{
    auto& request = reinterpret_cast<NMLVDISPINFOW&>(header);
    LVITEMW& item = request.item;
    if ((item.mask & LVIF_TEXT) == 0 || !item.pszText || item.cchTextMax <= 0)
        return;
    item.pszText[0] = L'\0';
    const auto row = static_cast<size_t>(item.iItem);
    if (item.iItem < 0 || row >= m_order.Count() || item.iSubItem < 0 ||
        static_cast<size_t>(item.iSubItem) >= std::size(kResultListColumns))
        return;
    const std::wstring text = ResultCellText(m_found, m_order.FileAt(row), kResultListColumns[item.iSubItem].column);
    const size_t length = std::min(text.size(), static_cast<size_t>(item.cchTextMax) - 1);
    std::wmemcpy(item.pszText, text.data(), length);
    item.pszText[length] = L'\0';
}

LRESULT CSorvaneDlg::OnResultFindName(const NMHDR& header)
{
    // Typing a name's first letters goes to the next row whose name starts
    // with them, from the focused one round to it.
    const auto& find = reinterpret_cast<const NMLVFINDITEMW&>(header);
    if ((find.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) == 0 || !find.lvfi.psz || m_order.Count() == 0)
        return -1;
    const std::wstring typed = find.lvfi.psz;
    const size_t count = m_order.Count();
    const size_t start = find.iStart >= 0 ? static_cast<size_t>(find.iStart) % count : 0;
    for (size_t step = 0; step < count; ++step)
    {
        const size_t row = (start + step) % count;
        const std::wstring name = ResultCellText(m_found, m_order.FileAt(row), ResultColumn::Name);
        if (name.size() >= typed.size() && CompareStringW(LOCALE_USER_DEFAULT,
                                                          NORM_IGNORECASE,
                                                          name.c_str(),
                                                          static_cast<int>(typed.size()),
                                                          typed.c_str(),
                                                          static_cast<int>(typed.size())) == CSTR_EQUAL)
            return static_cast<LRESULT>(row);
    }
    return -1;
}

void CSorvaneDlg::OnResultColumnClick(const NMHDR& header)
{
    const auto& click = reinterpret_cast<const NMLISTVIEW&>(header);
    if (click.iSubItem < 0 || static_cast<size_t>(click.iSubItem) >= std::size(kResultListColumns))
        return;
    // A second click on the same column turns its order round.
    const ResultColumn column = kResultListColumns[click.iSubItem].column;
    const ResultSort& now = m_order.Sort();
    SortResults({column, now.column == column && !now.descending});
    RearmSaveTimer();
}

void CSorvaneDlg::OnResultColumnResized(const NMHDR& header)
{
    if (GetParent(header.hwndFrom) == m_results.GetSafeHwnd())
        RearmSaveTimer();
}

void CSorvaneDlg::OnResultKey(const NMHDR& header)
{
    const auto& key = reinterpret_cast<const NMLVKEYDOWN&>(header);
    // Enter reaches the dialog as IDOK (OnEnterKey).
    if (key.wVKey != VK_RETURN)
        RunActionOfKey(key.wVKey, GetKeyState(VK_CONTROL) < 0);
}

void CSorvaneDlg::OnResultDoubleClick(const NMHDR& header)
{
    // As Open, no action while another runs; only a double-click on a row
    // opens it.
    const auto& activate = reinterpret_cast<const NMITEMACTIVATE&>(header);
    if (m_action || activate.iItem < 0 || static_cast<size_t>(activate.iItem) >= m_order.Count())
        return;
    OpenSelectedFiles(m_window, {FullPathOf(m_order.FileAt(static_cast<size_t>(activate.iItem)))});
}

void CSorvaneDlg::OnResultDragOut()
{
    // What the target did is its own business: the files stay where they
    // are whatever it chose.
    DragFilesOut(SelectedPaths());
}

POINT CSorvaneDlg::SelectForResultMenu(LPARAM position)
{
    HWND list = m_results.GetSafeHwnd();
    // Shift+F10 and the menu key give no position: the menu opens at the
    // row with the focus rectangle, or at the list's corner.
    if (position == -1)
    {
        POINT place{0, 0};
        RECT client{};
        GetClientRect(list, &client);
        const std::optional<size_t> focused = m_results.FocusedRow();
        const std::optional<RECT> row = focused ? m_results.RowRect(*focused) : std::nullopt;
        if (row && row->bottom > client.top && row->bottom <= client.bottom)
            place = {row->left, row->bottom};
        ClientToScreen(list, &place);
        return place;
    }
    // A right-click on a row outside the selection selects it alone first,
    // as Explorer does; on a selected one the selection stays.
    const POINT place{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    POINT inList = place;
    ScreenToClient(list, &inList);
    const std::optional<size_t> row = m_results.RowAt(inList);
    if (row && !m_results.IsSelected(*row))
    {
        m_results.SelectOnly(*row);
        EnableActions();
    }
    return place;
}

void CSorvaneDlg::OnBrowse()
{
    BrowseForStartFolder(m_folder);
}
