#pragma once
// A report-view list of another process, read and changed through its own
// messages, as the program's list view answers them: the structures and
// texts of those messages lie in that process's memory. Every call gives up
// after a few seconds and throws CDriverError instead of hanging.
#include <windows.h>

#include <string>
#include <vector>

#include "driver/RemoteMemory.h"
#include "framework/system/UniqueHandle.h"

class CRemoteListView
{
public:
    explicit CRemoteListView(HWND list);
    CRemoteListView(const CRemoteListView&) = delete;
    CRemoteListView& operator=(const CRemoteListView&) = delete;

    int Count() const;
    std::wstring Cell(int row, int column) const;
    // The rows' cells of columns [0, columns), rows in list order; a list
    // that empties while it is read is read again.
    std::vector<std::vector<std::wstring>> Rows(int columns) const;

    std::vector<int> Selected() const;
    // -1 when no row has the focus.
    int Focused() const;
    // Selects exactly rows (the list tells its parent, as for a click).
    void Select(const std::vector<int>& rows) const;
    void SelectAll() const;

    // A row's rectangle, in the list's client coordinates.
    RECT RowRect(int row) const;
    // A column header's rectangle, in the header's client coordinates.
    RECT HeaderRect(int column) const;
    HWND Header() const;
    int ColumnWidth(int column) const;
    // The header's sort arrow on column: 1 up, -1 down, 0 none.
    int SortArrow(int column) const;

private:
    LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;
    void SetState(int row, UINT state, UINT mask) const;
    RECT ReadRect(HWND window, UINT message, WPARAM wParam, LONG left) const;

    HWND m_list;
    UniqueKernelHandle m_process;
    // Room for any message's structure and a cell's text, reused by every call.
    CRemoteMemory m_remote;
};
