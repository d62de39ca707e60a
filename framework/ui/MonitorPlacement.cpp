/*
 * Builds the title bar strip of a window and tries it against the work area of each monitor until
 * one shows enough of it.
 */
#include "framework/ui/MonitorPlacement.h"

namespace
{

struct TitleBarSearch
{
    RECT titleBar;
    LONG grip;
    bool reachable;
};

// Called by the platform; nothing in it can throw.
BOOL CALLBACK CheckMonitor(HMONITOR monitor, HDC, RECT*, LPARAM data) noexcept
{
    auto& search = *reinterpret_cast<TitleBarSearch*>(data);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    RECT onMonitor{};
    // The strip is exactly grip high, so its full height must be inside: with a caption of 23, a
    // top 1 pixel above the work area leaves 22 and fails.
    if (GetMonitorInfoW(monitor, &info) && IntersectRect(&onMonitor, &search.titleBar, &info.rcWork) &&
        onMonitor.right - onMonitor.left >= search.grip && onMonitor.bottom - onMonitor.top >= search.grip)
        search.reachable = true;
    // FALSE ends the enumeration, as one match is enough.
    return search.reachable ? FALSE : TRUE;
}

} // namespace

bool IsWindowRectReachable(const RECT& window)
{
    const LONG captionHeight = GetSystemMetrics(SM_CYCAPTION);
    TitleBarSearch search{{window.left, window.top, window.right, window.top + captionHeight}, captionHeight, false};
    if (window.right <= window.left || window.bottom - window.top < captionHeight)
        return false;
    EnumDisplayMonitors(nullptr, nullptr, CheckMonitor, reinterpret_cast<LPARAM>(&search));
    return search.reachable;
}
