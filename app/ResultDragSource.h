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
    // What the platform calls: HandleListMessage, with every exception
    // caught (README, Conventions).
    static LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);
    LRESULT HandleListMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
    // Each true when the message has been handled here.
    bool OnButtonDown(HWND list, WPARAM keys, LPARAM position);
    bool OnMouseMove(LPARAM position);
    bool OnButtonUp(HWND list, LPARAM position);

    SelectedPaths m_selectedPaths;
    // A press on a selected entry that may become a drag: the mouse is
    // captured until it moves far enough or the button is released.
    bool m_pressed = false;
    WPARAM m_pressKeys = 0;
    LPARAM m_pressPosition = 0;
};
