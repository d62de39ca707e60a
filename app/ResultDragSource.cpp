#include "app/ResultDragSource.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

#include "framework/FileDrag.h"

namespace {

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
    switch (message)
    {
    case WM_LBUTTONDOWN:
        if (reinterpret_cast<CResultDragSource*>(self)->DragFromPress(list, wParam, lParam))
            return 0;
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(list, ListProc, kSubclassId);
        break;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

bool CResultDragSource::DragFromPress(HWND list, WPARAM keys, LPARAM position)
{
    // Shift and Ctrl extend the selection, as the list's own press does.
    if (keys & (MK_SHIFT | MK_CONTROL))
        return false;
    const LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, position);
    if (HIWORD(hit) != 0 || SendMessageA(list, LB_GETSEL, LOWORD(hit), 0) <= 0)
        return false;
    POINT pressed{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    ClientToScreen(list, &pressed);
    SetFocus(list);
    if (DragDetect(list, pressed))
    {
        // What the target did is its own business: the files stay where
        // they are whatever it chose.
        DragFilesOut(m_selectedPaths());
        return true;
    }
    // Released without moving: the click the list would have had. The
    // detection took the release, so the list gets it here.
    POINT released;
    GetCursorPos(&released);
    ScreenToClient(list, &released);
    DefSubclassProc(list, WM_LBUTTONDOWN, keys, position);
    DefSubclassProc(list, WM_LBUTTONUP, 0, MAKELPARAM(released.x, released.y));
    return true;
}
