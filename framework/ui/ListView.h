#pragma once
// A report-view list of a dialog whose rows its owner holds (owner data):
// the list keeps only the count of rows and which are selected, and asks its
// parent for the text of each cell it draws (LVN_GETDISPINFOW; the parent
// answers WM_NOTIFYFORMAT with NFR_UNICODE). Speaks of rows and columns.
#include <windows.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "framework/ui/Control.h"

struct ListColumn
{
    const wchar_t* title;
    int width; // pixels
    bool alignRight;
};

enum class SortArrow
{
    None,
    Up,
    Down,
};

// Which rows are selected and which has the focus, to be given back after
// the rows have moved.
struct ListSelection
{
    std::vector<size_t> rows;
    std::optional<size_t> focused;
    bool all = false;
};

class CListView : public CControl
{
public:
    // Whole rows selected, the columns added; asks the parent again for the
    // format of its notifications.
    void SetUp(const std::vector<ListColumn>& columns) const;

    // The list shows count rows, its scroll position kept; the rows shown
    // are drawn again only when rows went or the end was in view, where new
    // ones appear (RedrawRows after a change of what they show).
    void SetRowCount(size_t count) const;
    size_t RowCount() const;
    // Rows added now would be seen at once: the last row is in view.
    bool EndInView() const;
    // Every visible cell is asked for again.
    void RedrawRows() const;

    size_t SelectedCount() const;
    // The selected rows, ascending.
    std::vector<size_t> SelectedRows() const;
    bool IsSelected(size_t row) const;
    ListSelection Selection() const;
    // Selects exactly selection's rows (all of them with all) and focuses its
    // focused row.
    void Select(const ListSelection& selection) const;
    void SelectAll() const;
    // Selects row alone and gives it the focus rectangle.
    void SelectOnly(size_t row) const;
    std::optional<size_t> FocusedRow() const;

    // The row at a point of the list's client area; none below the last.
    std::optional<size_t> RowAt(POINT point) const;
    // The row's rectangle in the list's client area.
    std::optional<RECT> RowRect(size_t row) const;

    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width) const;
    // Shows arrow on column's header and none on the others.
    void ShowSortArrow(int column, SortArrow arrow) const;
};
