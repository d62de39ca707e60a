#pragma once
// Dragging the selected results out of the result list, as files, to any
// drop target: Explorer, an editor, a mail.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class CResultDragSource
{
public:
    using SelectedPaths = std::function<std::vector<std::string>()>;

    CResultDragSource() = default;
    CResultDragSource(const CResultDragSource&) = delete;
    CResultDragSource& operator=(const CResultDragSource&) = delete;

    // From now on a press of the left button on a selected entry of list
    // (without Shift or Ctrl), moved far enough, drags selectedPaths out;
    // a press that does not become a drag is the list's own click. Ends
    // with the list's window, which must not outlive this object.
    void Attach(HWND list, SelectedPaths selectedPaths);

private:
    static LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);
    // True when the press became a drag.
    bool DragFromPress(HWND list, WPARAM keys, LPARAM position);

    SelectedPaths m_selectedPaths;
};
