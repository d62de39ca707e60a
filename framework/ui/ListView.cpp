/*
 * Turns calls about rows and columns into messages to the list's window; it keeps no row data of
 * its own. SetUp adds the columns, and SetRowCount then tells the list how many rows the owner
 * holds. Selection and Select form a pair: one takes down the selected and focused rows, the other
 * puts them back. Without a window the methods do nothing or answer zero, false or empty.
 */
#include "framework/ui/ListView.h"

#include <commctrl.h>

namespace
{

// Changes only the state bits named in mask. A row of -1 means all rows, so one message selects or
// clears the whole list.
void SetRowState(HWND list, int row, UINT state, UINT mask)
{
    LVITEMW item{};
    item.stateMask = mask;
    item.state = state;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

} // namespace

void CListView::SetUp(const std::vector<ListColumn>& columns) const
{
    if (!m_window)
        return;
    SendMessageW(m_window, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (size_t index = 0; index < columns.size(); ++index)
    {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
        column.fmt = columns[index].alignRight ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = columns[index].width;
        // The field is not const because the same structure also serves reading a column back;
        // inserting only reads the title.
        column.pszText = const_cast<wchar_t*>(columns[index].title);
        column.iSubItem = static_cast<int>(index);
        SendMessageW(m_window, LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&column));
    }
    // The list asked while the dialog was being created, before its
    // procedure could answer.
    SendMessageW(m_window, WM_NOTIFYFORMAT, reinterpret_cast<WPARAM>(GetParent(m_window)), NF_REQUERY);
}

void CListView::SetRowCount(size_t count) const
{
    if (!m_window)
        return;
    // Both values must be taken before the new count is set: they describe the old rows, and
    // afterwards RowCount would answer with the new count.
    const size_t before = RowCount();
    const bool endInView = EndInView();
    // Rows added below the last visible one need no drawing: a list filled
    // batch by batch would otherwise draw every visible cell at each batch.
    SendMessageW(m_window, LVM_SETITEMCOUNT, count, LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL);
    // With 20 rows a page and the top at 0, growing from 100 to 150 redraws nothing (100 > 20),
    // while growing from 10 to 30 does (10 <= 20).
    if (count < before || endInView)
        RedrawRows();
}

bool CListView::EndInView() const
{
    if (!m_window)
        return false;
    const auto top = static_cast<size_t>(SendMessageW(m_window, LVM_GETTOPINDEX, 0, 0));
    const auto perPage = static_cast<size_t>(SendMessageW(m_window, LVM_GETCOUNTPERPAGE, 0, 0));
    // The page counts only fully visible rows. With top 0 and 20 a page, a list of 20 rows still
    // counts as ending in view, since a new row 20 could show partly at the bottom.
    return RowCount() <= top + perPage;
}

size_t CListView::RowCount() const
{
    return m_window ? static_cast<size_t>(SendMessageW(m_window, LVM_GETITEMCOUNT, 0, 0)) : 0;
}

void CListView::RedrawRows() const
{
    if (m_window)
        InvalidateRect(m_window, nullptr, FALSE);
}

size_t CListView::SelectedCount() const
{
    return m_window ? static_cast<size_t>(SendMessageW(m_window, LVM_GETSELECTEDCOUNT, 0, 0)) : 0;
}

std::vector<size_t> CListView::SelectedRows() const
{
    std::vector<size_t> rows;
    if (!m_window)
        return rows;
    rows.reserve(SelectedCount());
    // The search starts after the given row, so -1 includes row 0 and the results ascend; -1 comes
    // back when no selected row is left.
    for (LRESULT row = SendMessageW(m_window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED); row >= 0;
         row = SendMessageW(m_window, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED))
        rows.push_back(static_cast<size_t>(row));
    return rows;
}

bool CListView::IsSelected(size_t row) const
{
    return m_window && SendMessageW(m_window, LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0;
}

ListSelection CListView::Selection() const
{
    ListSelection selection;
    const size_t count = RowCount();
    // An empty list must not count as all selected, though 0 == 0: Select would later mark every
    // row added since. When all is set, rows stays empty, so readers must test all first.
    selection.all = count > 0 && SelectedCount() == count;
    if (!selection.all)
        selection.rows = SelectedRows();
    selection.focused = FocusedRow();
    return selection;
}

void CListView::Select(const ListSelection& selection) const
{
    if (!m_window)
        return;
    // Sets or clears the selection of all rows first, so that rows selected before the call do not
    // linger beside the ones given.
    SetRowState(m_window, -1, selection.all ? LVIS_SELECTED : 0, LVIS_SELECTED);
    if (!selection.all)
    {
        for (size_t row : selection.rows)
            SetRowState(m_window, static_cast<int>(row), LVIS_SELECTED, LVIS_SELECTED);
    }
    // Without a focused row in selection, the present focus stays where it is.
    if (selection.focused)
        SetRowState(m_window, static_cast<int>(*selection.focused), LVIS_FOCUSED, LVIS_FOCUSED);
}

void CListView::SelectAll() const
{
    if (m_window)
        SetRowState(m_window, -1, LVIS_SELECTED, LVIS_SELECTED);
}

void CListView::SelectOnly(size_t row) const
{
    if (!m_window)
        return;
    SetRowState(m_window, -1, 0, LVIS_SELECTED);
    SetRowState(m_window, static_cast<int>(row), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

std::optional<size_t> CListView::FocusedRow() const
{
    const LRESULT row = m_window ? SendMessageW(m_window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED) : -1;
    if (row < 0)
        return std::nullopt;
    return static_cast<size_t>(row);
}

std::optional<size_t> CListView::RowAt(POINT point) const
{
    if (!m_window)
        return std::nullopt;
    LVHITTESTINFO hit{};
    hit.pt = point;
    const LRESULT row = SendMessageW(m_window, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    // The flags are tested as well as the row, so that only a hit on an item's own parts counts.
    if (row < 0 || (hit.flags & LVHT_ONITEM) == 0)
        return std::nullopt;
    return static_cast<size_t>(row);
}

std::optional<RECT> CListView::RowRect(size_t row) const
{
    RECT rect{};
    // The message reads the wanted part of the row from left, then overwrites the whole rectangle
    // with the answer.
    rect.left = LVIR_BOUNDS;
    if (!m_window || !SendMessageW(m_window, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect)))
        return std::nullopt;
    return rect;
}

int CListView::ColumnWidth(int column) const
{
    return m_window ? static_cast<int>(SendMessageW(m_window, LVM_GETCOLUMNWIDTH, column, 0)) : 0;
}

void CListView::SetColumnWidth(int column, int width) const
{
    if (m_window)
        SendMessageW(m_window, LVM_SETCOLUMNWIDTH, column, MAKELPARAM(width, 0));
}

void CListView::ShowSortArrow(int column, SortArrow arrow) const
{
    HWND header = m_window ? reinterpret_cast<HWND>(SendMessageW(m_window, LVM_GETHEADER, 0, 0)) : nullptr;
    if (!header)
        return;
    const int count = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index)
    {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        if (!SendMessageW(header, HDM_GETITEMW, index, reinterpret_cast<LPARAM>(&item)))
            continue;
        // The format is read first and only the arrow bits change, so alignment and the other
        // flags survive. A column outside the header just clears the arrows.
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (index == column && arrow != SortArrow::None)
            item.fmt |= arrow == SortArrow::Up ? HDF_SORTUP : HDF_SORTDOWN;
        SendMessageW(header, HDM_SETITEMW, index, reinterpret_cast<LPARAM>(&item));
    }
}
