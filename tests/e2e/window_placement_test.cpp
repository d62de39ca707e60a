// The main window's place kept in the settings file when the dialog ends,
// and given back at the next start while a monitor still shows it.
#include "SorvaneTest.h"

namespace
{
using namespace SorvaneId;

class WindowPlacementTest : public SorvaneTest
{
protected:
    // Returns once the process is gone: the place is written when the dialog ends, so settings
    // read or written earlier could miss that save or be overwritten by it. A hang is thrown,
    // because an ASSERT here would leave this helper alone and let the test go on.
    static void CloseWithEsc(const CSorvaneSession& session)
    {
        session.Dialog().PostKey(SearchText, VK_ESCAPE);
        if (!session.Process().WaitForExit(Milliseconds(10000)))
            throw CDriverError("Esc did not end the program");
    }

    // Place and size in one string, so that a failed comparison shows both: left 40, top 30, right
    // 740, bottom 810 give "40,30 700x780".
    static std::string Rect(const RECT& rect)
    {
        return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " +
               std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top);
    }

    // Where a start without a stored place puts the window.
    static std::string StartRect()
    {
        // Otherwise a place saved by an earlier session would come back. Closing below saves one
        // again, so callers write their own settings after this call.
        RemoveSettings();
        const CSorvaneSession session;
        const std::string rect = Rect(session.Dialog().WindowRect());
        CloseWithEsc(session);
        return rect;
    }
};

TEST_F(WindowPlacementTest, ThePlaceIsStoredWhenTheDialogEndsAndRestoredAtTheNextStart)
{
    const std::string startRect = StartRect();
    // The blank before the width keeps 1750x830 from matching; the position is left open.
    EXPECT_NE(startRect.find(" 750x830"), std::string::npos) << startRect;
    WriteSettings({{"Directory", ""}, {"Filter", "*.none"}});
    {
        const CSorvaneSession session;
        // The window moves after this save, so the place checked below cannot come from it.
        ASSERT_TRUE(WaitUntil([] { return ReadSetting("RecursiveSearch").has_value(); }, Milliseconds(10000)))
            << "the save that follows the start";
        ASSERT_TRUE(SetWindowPos(session.Dialog().Window(), nullptr, 40, 30, 700, 780, SWP_NOZORDER));
        CloseWithEsc(session);
    }
    std::vector<std::string> keys;
    // Compared as one list, so a key added, dropped or moved fails the test.
    for (const SettingsEntry& entry : ReadSettings())
        keys.push_back(entry.key);
    // The twelve keys as the program has always written them, the later
    // options' keys after them, then the place.
    EXPECT_EQ(keys, (std::vector<std::string>{"Directory",       "Filter",           "LargerThan",   "SmallerThan",
                                              "LargerThanUnits", "SmallerThanUnits", "SearchText",   "RecursiveSearch",
                                              "UseBefore",       "UseAfter",         "Before",       "After",
                                              "Exclude",         "IncludeHidden",    "MatchCase",    "WholeWord",
                                              "SortColumn",      "SortDescending",   "ColumnWidths", "WindowPosition",
                                              "WindowSize",      "WindowMaximized"}));
    EXPECT_EQ(ReadSetting("WindowPosition"), "40,30");
    EXPECT_EQ(ReadSetting("WindowSize"), "700,780");
    EXPECT_EQ(ReadSetting("WindowMaximized"), "FALSE");

    // Starts on the file the first session left, with nothing written in between.
    const CSorvaneSession restored;
    EXPECT_EQ(Rect(restored.Dialog().WindowRect()), "40,30 700x780");
    EXPECT_FALSE(IsZoomed(restored.Dialog().Window()));
}

TEST_F(WindowPlacementTest, AMaximizedWindowStartsMaximizedOverItsNormalPlace)
{
    WriteSettings(
        {{"Directory", ""}, {"WindowPosition", "60,50"}, {"WindowSize", "720,800"}, {"WindowMaximized", "TRUE"}});
    const CSorvaneSession session;
    EXPECT_TRUE(IsZoomed(session.Dialog().Window()));
    CloseWithEsc(session);
    // The normal place is saved even though the window closes maximized; the maximized rectangle
    // would leave nothing to restore to.
    EXPECT_EQ(ReadSetting("WindowPosition"), "60,50");
    EXPECT_EQ(ReadSetting("WindowSize"), "720,800");
    EXPECT_EQ(ReadSetting("WindowMaximized"), "TRUE");
}

TEST_F(WindowPlacementTest, APlaceOffEveryMonitorOrMalformedIsIgnored)
{
    const std::string startRect = StartRect();
    struct Row
    {
        const char* name;
        std::vector<SettingsEntry> place;
    };
    // The second window would span -800 to -20, wholly above the primary monitor's top edge at 0.
    // The third row lacks WindowMaximized: position and size alone do not count.
    const Row rows[] = {
        {"right of the screen",
         {{"WindowPosition", "5000,40"}, {"WindowSize", "700,780"}, {"WindowMaximized", "FALSE"}}},
        {"title bar above the screen",
         {{"WindowPosition", "40,-800"}, {"WindowSize", "700,780"}, {"WindowMaximized", "FALSE"}}},
        {"a key missing", {{"WindowPosition", "40,30"}, {"WindowSize", "700,780"}}},
        {"a malformed size", {{"WindowPosition", "40,30"}, {"WindowSize", "700"}, {"WindowMaximized", "FALSE"}}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        WriteSettings(row.place);
        const CSorvaneSession session;
        EXPECT_EQ(Rect(session.Dialog().WindowRect()), startRect);
        EXPECT_FALSE(IsZoomed(session.Dialog().Window()));
        // Ended before the next row, whose settings this session's closing save would otherwise
        // overwrite.
        CloseWithEsc(session);
    }
}
} // namespace
