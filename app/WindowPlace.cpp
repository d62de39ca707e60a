#include "app/WindowPlace.h"

#include "framework/ui/MonitorPlacement.h"

namespace
{

// The platform's placement calls measure from the primary monitor's work
// area, which a taskbar on the left or at the top moves away from the
// screen's corner.
POINT WorkspaceOrigin()
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info))
        return {0, 0};
    return {info.rcWork.left - info.rcMonitor.left, info.rcWork.top - info.rcMonitor.top};
}

} // namespace

StoredPlacement ReadWindowPlace(HWND window)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    const POINT origin = WorkspaceOrigin();
    const RECT& normal = placement.rcNormalPosition;
    const bool maximized = IsZoomed(window) || (IsIconic(window) && (placement.flags & WPF_RESTORETOMAXIMIZED) != 0);
    return {normal.left + origin.x,
            normal.top + origin.y,
            normal.right - normal.left,
            normal.bottom - normal.top,
            maximized};
}

bool MoveToStoredPlace(HWND window, const StoredPlacement& stored)
{
    const RECT onScreen{stored.left, stored.top, stored.left + stored.width, stored.top + stored.height};
    if (!IsWindowRectReachable(onScreen))
        return false;
    const POINT origin = WorkspaceOrigin();
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    placement.rcNormalPosition = {
        onScreen.left - origin.x, onScreen.top - origin.y, onScreen.right - origin.x, onScreen.bottom - origin.y};
    // Maximized it is shown at once; otherwise the dialog shows it as usual.
    placement.showCmd = stored.maximized ? SW_SHOWMAXIMIZED : SW_HIDE;
    return SetWindowPlacement(window, &placement) != FALSE;
}
