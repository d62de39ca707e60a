#include "driver/RemoteListView.h"

#include <commctrl.h>

#include "support/DriverError.h"

namespace
{

constexpr UINT kAnswerTimeoutMs = 10000;
// The longest path the wide file calls take.
constexpr int kCellCapacity = 32768;

// An item and its text's buffer, side by side in the other process.
struct RemoteItem
{
    LVITEMW item;
    wchar_t text[kCellCapacity];
};

HANDLE OpenProcessOf(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!process)
        throw CDriverError("the list's process cannot be opened");
    return process;
}

} // namespace

CRemoteListView::CRemoteListView(HWND list)
    : m_list(list), m_process(OpenProcessOf(list)), m_remote(m_process.get(), sizeof(RemoteItem))
{
}

LRESULT CRemoteListView::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kAnswerTimeoutMs, &result))
        throw CDriverError("no answer to list message " + std::to_string(message));
    return static_cast<LRESULT>(result);
}

int CRemoteListView::Count() const
{
    return static_cast<int>(Send(m_list, LVM_GETITEMCOUNT, 0, 0));
}

std::wstring CRemoteListView::Cell(int row, int column) const
{
    const CRemoteMemory& remote = m_remote;
    const auto base = reinterpret_cast<char*>(remote.Address());
    LVITEMW item{};
    item.iSubItem = column;
    item.cchTextMax = kCellCapacity;
    item.pszText = reinterpret_cast<wchar_t*>(base + offsetof(RemoteItem, text));
    remote.Write(&item, sizeof item);
    const auto length = static_cast<size_t>(Send(m_list, LVM_GETITEMTEXTW, row, remote.Address()));
    if (length >= kCellCapacity)
        throw CDriverError("the cell's text does not fit");
    // Only as much as the text: most cells are short.
    std::wstring text(length, L'\0');
    remote.Read(text.data(), length * sizeof(wchar_t), offsetof(RemoteItem, text));
    return text;
}

std::vector<std::vector<std::wstring>> CRemoteListView::Rows(int columns) const
{
    for (int attempt = 0; attempt < 10; ++attempt)
    {
        const int count = Count();
        std::vector<std::vector<std::wstring>> rows;
        rows.reserve(static_cast<size_t>(count));
        for (int row = 0; row < count; ++row)
        {
            std::vector<std::wstring> cells;
            for (int column = 0; column < columns; ++column)
                cells.push_back(Cell(row, column));
            rows.push_back(std::move(cells));
        }
        if (Count() == count)
            return rows;
    }
    throw CDriverError("the rows kept changing while read");
}

std::vector<int> CRemoteListView::Selected() const
{
    std::vector<int> rows;
    for (auto row = Send(m_list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED); row >= 0;
         row = Send(m_list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED))
        rows.push_back(static_cast<int>(row));
    return rows;
}

int CRemoteListView::Focused() const
{
    return static_cast<int>(Send(m_list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

void CRemoteListView::SetState(int row, UINT state, UINT mask) const
{
    const CRemoteMemory& remote = m_remote;
    LVITEMW item{};
    item.stateMask = mask;
    item.state = state;
    remote.Write(&item, sizeof item);
    Send(m_list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), remote.Address());
}

void CRemoteListView::Select(const std::vector<int>& rows) const
{
    SetState(-1, 0, LVIS_SELECTED);
    for (int row : rows)
        SetState(row, LVIS_SELECTED, LVIS_SELECTED);
    if (!rows.empty())
        SetState(rows.front(), LVIS_FOCUSED, LVIS_FOCUSED);
}

void CRemoteListView::SelectAll() const
{
    SetState(-1, LVIS_SELECTED, LVIS_SELECTED);
}

RECT CRemoteListView::ReadRect(HWND window, UINT message, WPARAM wParam, LONG left) const
{
    const CRemoteMemory& remote = m_remote;
    RECT rect{};
    rect.left = left;
    remote.Write(&rect, sizeof rect);
    if (!Send(window, message, wParam, remote.Address()))
        throw CDriverError("the list has no rectangle for " + std::to_string(wParam));
    remote.Read(&rect, sizeof rect);
    return rect;
}

RECT CRemoteListView::RowRect(int row) const
{
    return ReadRect(m_list, LVM_GETITEMRECT, static_cast<WPARAM>(row), LVIR_BOUNDS);
}

HWND CRemoteListView::Header() const
{
    return reinterpret_cast<HWND>(Send(m_list, LVM_GETHEADER, 0, 0));
}

RECT CRemoteListView::HeaderRect(int column) const
{
    return ReadRect(Header(), HDM_GETITEMRECT, static_cast<WPARAM>(column), 0);
}

int CRemoteListView::ColumnWidth(int column) const
{
    return static_cast<int>(Send(m_list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

int CRemoteListView::SortArrow(int column) const
{
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    m_remote.Write(&item, sizeof item);
    if (!Send(Header(), HDM_GETITEMW, static_cast<WPARAM>(column), m_remote.Address()))
        throw CDriverError("the header has no column " + std::to_string(column));
    m_remote.Read(&item, sizeof item);
    return (item.fmt & HDF_SORTUP) ? 1 : ((item.fmt & HDF_SORTDOWN) ? -1 : 0);
}
