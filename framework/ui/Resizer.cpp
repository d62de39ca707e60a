#include "framework/ui/Resizer.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr LONG kMargin = 6;
constexpr LONG kMinimumExtent = 19;

RECT ClientRectOnScreen(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    POINT topLeft{client.left, client.top};
    POINT bottomRight{client.right, client.bottom};
    ClientToScreen(window, &topLeft);
    ClientToScreen(window, &bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

HWND VisibleControl(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    return control && IsWindow(control) && IsWindowVisible(control) ? control : nullptr;
}

// The edge a stretched control should reach: the margin inside the dialog,
// but no closer than the minimum to the control's near edge when it shrinks.
LONG TargetEdge(LONG dialogEdge, LONG nearEdge, LONG farEdge)
{
    LONG target = dialogEdge - kMargin;
    if (farEdge >= target)
        target = std::max(target, nearEdge + kMinimumExtent);
    return target;
}

// Moves the far edge of the control (right or bottom) to its target.
// Measured from the client area, set on the outer rectangle: the outer edge
// lands at target + 1 - the control's border width.
void StretchToEdge(HWND dialog, int id, LONG RECT::*nearEdge, LONG RECT::*farEdge)
{
    const RECT dialogArea = ClientRectOnScreen(dialog);
    HWND control = VisibleControl(dialog, id);
    if (!control)
        return;
    const RECT area = ClientRectOnScreen(control);
    const LONG target = TargetEdge(dialogArea.*farEdge, area.*nearEdge, area.*farEdge);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(control, &placement);
    placement.rcNormalPosition.*farEdge = placement.rcNormalPosition.*nearEdge + (target - area.*nearEdge) + 1;
    SetWindowPlacement(control, &placement);
}

} // namespace

void StretchToRightEdge(HWND dialog, int id)
{
    StretchToEdge(dialog, id, &RECT::left, &RECT::right);
}

void StretchToBottomEdge(HWND dialog, int id)
{
    StretchToEdge(dialog, id, &RECT::top, &RECT::bottom);
}

void CResizer::SetRules(HWND dialog, std::vector<ResizeRule> rules)
{
    m_dialog = dialog;
    m_rules = std::move(rules);
}

void CResizer::Apply() const
{
    for (const ResizeRule& rule : m_rules)
    {
        StretchToRightEdge(m_dialog, rule.id);
        if (rule.edges == FollowedEdges::RightAndBottom)
            StretchToBottomEdge(m_dialog, rule.id);
    }
}
