// The dialog's start size and the layout that keeps the stretchable
// controls 6 pixels inside its client area.
#include "SorvaneTest.h"

#include "driver/SorvaneControls.h"
#include "driver/TopWindows.h"

#include <algorithm>
#include <map>

namespace
{
using namespace SorvaneId;

constexpr int kMargin = 6;
// The floor for a shrinking control: the target edge is kept at least this many pixels past the
// start of its client area.
constexpr int kMinimum = 19;
// Their right edges follow the dialog's; the list's bottom edge too.
constexpr int kStretched[] = {Folder, NamePattern, ExcludePattern, SearchText, Results, Status};

bool IsStretched(int id)
{
    return std::find(std::begin(kStretched), std::end(kStretched), id) != std::end(kStretched);
}

// Both rectangles are kept because the width of a control's border is derived from them, as
// client.left - outer.left or client.top - outer.top.
struct Rects
{
    int id;
    RECT outer;  // the window, screen coordinates
    RECT client; // its client area, screen coordinates
};

// Every child, the labels without an id of their own included.
std::map<HWND, Rects> ChildRects(const CDialogDriver& dialog)
{
    std::map<HWND, Rects> rects;
    for (const auto& child : ChildWindows(dialog.Window()))
    {
        RECT outer{};
        GetWindowRect(child.window, &outer);
        // Keyed by window handle, since labels can share an id and would overwrite one another in
        // a map keyed by id.
        rects[child.window] = {child.id, outer, ClientRectOnScreen(child.window)};
    }
    return rects;
}

// Returns the first match in handle order, so it suits only ids that one control has. The
// reference points into the map passed in, which must outlive it; an unknown id throws.
const Rects& RectsOf(const std::map<HWND, Rects>& rects, int id)
{
    for (const auto& [window, child] : rects)
    {
        if (child.id == id)
            return child;
    }
    throw CDriverError("no control " + std::to_string(id));
}

// Where the layout puts a stretched edge: target + 1 - the border, measured
// from the control's client area before the layout ran.
LONG ExpectedEdge(LONG dialogClientEdge, LONG clientEdge, LONG clientStart, LONG border)
{
    // Example with a border of 2: a dialog edge at 734 gives the target 728 and the outer edge
    // 727. The floor counts only if the old edge was at or past the target: with the dialog edge
    // at 110 and the control starting at 100, the target 104 is raised to 119, and the outer edge
    // is 118.
    LONG target = dialogClientEdge - kMargin;
    if (clientEdge >= target)
        target = std::max(target, clientStart + kMinimum);
    return target + 1 - border;
}

// Checks every child after a layout against its rectangles before it.
void ExpectLaidOut(const CDialogDriver& dialog, const std::map<HWND, Rects>& before)
{
    // Read after the layout, while the caller must have taken the other rectangles before
    // resizing: the expected edge depends on both the new dialog size and the old control edges.
    const RECT dialogClient = ClientRectOnScreen(dialog.Window());
    const auto after = ChildRects(dialog);
    // A failure here leaves only this helper, not the test that called it.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [window, was] : before)
    {
        const int id = was.id;
        SCOPED_TRACE("control " + std::to_string(id));
        const RECT& now = after.at(window).outer;
        const bool stretched = IsStretched(id);
        EXPECT_EQ(now.left, was.outer.left);
        EXPECT_EQ(now.top, was.outer.top);
        if (stretched)
        {
            // The left border stands in for the right one, so the expected edge holds for the
            // outer rectangle.
            EXPECT_EQ(
                now.right,
                ExpectedEdge(dialogClient.right, was.client.right, was.client.left, was.client.left - was.outer.left));
        }
        else
        {
            EXPECT_EQ(now.right, was.outer.right);
        }
        if (id == Results)
        {
            EXPECT_EQ(
                now.bottom,
                ExpectedEdge(dialogClient.bottom, was.client.bottom, was.client.top, was.client.top - was.outer.top));
        }
        else
        {
            EXPECT_EQ(now.bottom, was.outer.bottom);
        }
    }
}

void Resize(const CDialogDriver& dialog, int width, int height)
{
    // The top-left corner stays put, so screen coordinates taken before and after the resize can
    // be compared directly.
    SetWindowPos(dialog.Window(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The report that the user drags the frame's bottom-right corner.
void ReportSizing(const CDialogDriver& dialog)
{
    // The rectangle sent is the frame's current one, so Resize has to come first for the report to
    // carry the new size.
    RECT frame = dialog.WindowRect();
    dialog.Send(dialog.Window(), WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&frame));
}

class LayoutTest : public SorvaneTest
{
};

TEST_F(LayoutTest, StartsAt750By830WithTheControlsAtTheMargins)
{
    CSorvaneSession session;
    const CDialogDriver& dialog = session.Dialog();
    const RECT window = dialog.WindowRect();
    EXPECT_EQ(window.right - window.left, 750);
    EXPECT_EQ(window.bottom - window.top, 830);

    const RECT dialogClient = ClientRectOnScreen(dialog.Window());
    for (int id : kStretched)
    {
        SCOPED_TRACE("control " + std::to_string(id));
        const RECT outer = dialog.ItemWindowRect(id);
        const RECT client = ClientRectOnScreen(dialog.Item(id));
        EXPECT_EQ(outer.right, dialogClient.right - kMargin + 1 - (client.left - outer.left));
        if (id == Results)
        {
            EXPECT_EQ(outer.bottom, dialogClient.bottom - kMargin + 1 - (client.top - outer.top));
        }
    }
    // Borderless, the status line ends one pixel beyond the margin.
    EXPECT_EQ(dialog.ItemWindowRect(Status).right, dialogClient.right - kMargin + 1);
}

TEST_F(LayoutTest, SizingReportStretchesOnlyTheStretchedControls)
{
    CSorvaneSession session;
    const CDialogDriver& dialog = session.Dialog();
    // The rows share one session and each starts from the layout the previous one left: the second
    // changes only the height, and the last grows the controls again from their smallest state.
    const struct
    {
        const char* name;
        int width;
        int height;
    } rows[] = {
        {"100 wider", 850, 830},
        {"50 taller", 850, 880},
        {"narrower and shorter", 700, 700},
        {"too small to fit", 180, 200},
        {"large again", 900, 900},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Taken anew for each row, because the expected edges depend on where the previous row
        // left the controls.
        const auto before = ChildRects(dialog);
        Resize(dialog, row.width, row.height);
        // A size change alone lays nothing out: only the sizing report does.
        EXPECT_EQ(dialog.ItemWindowRect(Folder).right, RectsOf(before, Folder).outer.right);
        ReportSizing(dialog);
        ExpectLaidOut(dialog, before);
    }
}

TEST_F(LayoutTest, GrowingMovesTheEdgesByTheGrowth)
{
    CSorvaneSession session;
    const CDialogDriver& dialog = session.Dialog();
    const auto before = ChildRects(dialog);
    // From the start size of 750 by 830 this adds 100 and 50 pixels. Margin and border cancel out,
    // so the edges must move by just as much, which checks the layout without ExpectedEdge.
    Resize(dialog, 850, 880);
    ReportSizing(dialog);
    for (int id : kStretched)
        EXPECT_EQ(dialog.ItemWindowRect(id).right, RectsOf(before, id).outer.right + 100) << "control " << id;
    EXPECT_EQ(dialog.ItemWindowRect(Results).bottom, RectsOf(before, Results).outer.bottom + 50);
}

TEST_F(LayoutTest, AHiddenControlKeepsItsSizeUntilTheNextLayout)
{
    CSorvaneSession session;
    const CDialogDriver& dialog = session.Dialog();
    const RECT hiddenBefore = dialog.ItemWindowRect(SearchText);
    ShowWindow(dialog.Item(SearchText), SW_HIDE);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog.Item(SearchText)); }, Milliseconds(2000)));

    // 80 pixels wider than at the start, with the height unchanged.
    Resize(dialog, 830, 830);
    ReportSizing(dialog);
    EXPECT_EQ(dialog.ItemWindowRect(SearchText).right, hiddenBefore.right);
    // The gap equals the whole growth because both fields' right edges were level before it.
    EXPECT_EQ(dialog.ItemWindowRect(Folder).right - dialog.ItemWindowRect(SearchText).right, 80)
        << "the visible controls were laid out";

    // Showing the control does not lay it out: it keeps its old edge until the next sizing report,
    // which brings it level with the folder field although the dialog's size is the same.
    ShowWindow(dialog.Item(SearchText), SW_SHOW);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(dialog.Item(SearchText)) != FALSE; }, Milliseconds(2000)));
    EXPECT_EQ(dialog.ItemWindowRect(SearchText).right, hiddenBefore.right);
    ReportSizing(dialog);
    EXPECT_EQ(dialog.ItemWindowRect(SearchText).right, dialog.ItemWindowRect(Folder).right);
}
} // namespace
