// Whether a stored window rectangle may be restored, on the monitors of the
// test's display.
#include <windows.h>

#include <gtest/gtest.h>

#include "framework/ui/MonitorPlacement.h"

namespace
{

TEST(IsWindowRectReachable, OnlyWithAGripOfTheTitleBarOnAMonitor)
{
    // The work area is the primary monitor's desktop without the taskbar, so the rows adapt to
    // whatever display runs the test.
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    const LONG caption = GetSystemMetrics(SM_CYCAPTION);
    const LONG width = 750;
    // The height is capped at the work area's: on one 1040 high it stays 830, on one 728 high it
    // becomes 728.
    const LONG height = 830 < work.bottom - work.top ? 830 : work.bottom - work.top;
    const auto at = [&](LONG left, LONG top) { return RECT{left, top, left + width, top + height}; };
    struct Row
    {
        const char* name;
        RECT window;
        bool reachable;
    };
    // Offsets are in units of the title bar's height. With a caption of 23, a left edge at
    // work.left - 750 + 46 leaves 46 pixels of the bar on screen and passes, while half a grip
    // leaves 23 / 2 = 11 and fails. The last row has no width or height, so it is refused although
    // its corner lies on screen.
    const Row rows[] = {
        {"inside the work area", at(work.left + 40, work.top + 30), true},
        {"at its top-left corner", at(work.left, work.top), true},
        {"mostly off the left edge, two grips of title bar left", at(work.left - width + 2 * caption, work.top), true},
        {"mostly off the left edge, half a grip left", at(work.left - width + caption / 2, work.top), false},
        {"title bar just above the top", at(work.left, work.top - caption / 2 - 1), false},
        {"body on screen, title bar above it", at(work.left, work.top - height / 2), false},
        {"title bar in the last grip at the bottom", at(work.left, work.bottom - caption), true},
        {"title bar below the bottom", at(work.left, work.bottom - caption / 2), false},
        {"where a monitor to the right was", at(work.right + 100, work.top), false},
        {"where a monitor above was", at(work.left, work.top - 2000), false},
        {"empty", RECT{work.left + 10, work.top + 10, work.left + 10, work.top + 10}, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsWindowRectReachable(row.window), row.reachable) << row.name;
}

} // namespace
