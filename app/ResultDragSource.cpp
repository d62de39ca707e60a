#include "app/ResultDragSource.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstdlib>
#include <utility>

#include "framework/ui/AppMessageBox.h"
#include "framework/ui/FileDrag.h"

namespace
{

constexpr UINT_PTR kSubclassId = 1;

} // namespace

void CResultDragSource::Attach(HWND list, SelectedPaths selectedPaths)
{
    m_selectedPaths = std::move(selectedPaths);
    SetWindowSubclass(list, ListProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK CResultDragSource::ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR self)
{
    auto& source = *reinterpret_cast<CResultDragSource*>(self);
    // A boundary: no exception may unwind into the platform's frames. The
    // drag that threw has ended; the user is told and the list goes on.
    try
    {
        return source.HandleListMessage(list, message, wParam, lParam);
    }
    catch (...)
    {
        source.m_pressed = false;
        if (GetCapture() == list)
            ReleaseCapture();
        TellOfUnfinishedAction();
    }
    return 0;
}

LRESULT CResultDragSource::HandleListMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
        if (OnButtonDown(list, wParam, lParam))
            return 0;
        break;
    case WM_MOUSEMOVE:
        if (OnMouseMove(lParam))
            return 0;
        break;
    case WM_LBUTTONUP:
        if (OnButtonUp(list, lParam))
            return 0;
        break;
    case WM_CAPTURECHANGED:
        // Another window took the mouse: no drag and no click.
        m_pressed = false;
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(list, ListProc, kSubclassId);
        break;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

// The list's own press extends the selection with Shift or Ctrl, and
// selects as the mouse moves; a press on a selected entry without them
// waits to see whether it becomes a drag. The platform's drag detection is
// not used: Wine's measures the move against the wrong coordinates.
bool CResultDragSource::OnButtonDown(HWND list, WPARAM keys, LPARAM position)
{
    if (keys & (MK_SHIFT | MK_CONTROL))
        return false;
    const LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, position);
    if (HIWORD(hit) != 0 || SendMessageA(list, LB_GETSEL, LOWORD(hit), 0) <= 0)
        return false;
    m_pressed = true;
    m_pressKeys = keys;
    m_pressPosition = position;
    SetFocus(list);
    SetCapture(list);
    return true;
}

bool CResultDragSource::OnMouseMove(LPARAM position)
{
    if (!m_pressed)
        return false;
    const int dx = GET_X_LPARAM(position) - GET_X_LPARAM(m_pressPosition);
    const int dy = GET_Y_LPARAM(position) - GET_Y_LPARAM(m_pressPosition);
    if (std::abs(dx) <= GetSystemMetrics(SM_CXDRAG) && std::abs(dy) <= GetSystemMetrics(SM_CYDRAG))
        return true;
    m_pressed = false;
    ReleaseCapture();
    // What the target did is its own business: the files stay where they
    // are whatever it chose.
    DragFilesOut(m_selectedPaths());
    return true;
}

bool CResultDragSource::OnButtonUp(HWND list, LPARAM position)
{
    if (!m_pressed)
        return false;
    m_pressed = false;
    ReleaseCapture();
    // Released without moving: the click the list would have had.
    DefSubclassProc(list, WM_LBUTTONDOWN, m_pressKeys, m_pressPosition);
    DefSubclassProc(list, WM_LBUTTONUP, 0, position);
    return true;
}
