// The result list's columns, its order by a click on a header (kept in the
// settings file, the selection kept on the same files), every file of a
// search past 65,535 listed and counted, and Save Results As... as CSV.
#include <windows.h>

#include <commctrl.h>

#include "ActionsTest.h"

#include "driver/ClipboardText.h"
#include "driver/GeneratedTree.h"
#include "driver/MouseDrag.h"
#include "driver/RealInput.h"
#include "driver/RemoteListView.h"
#include "driver/SorvaneControls.h"
#include "driver/TopWindows.h"
#include "support/FileBytes.h"
#include "support/UnixMount.h"

#include <cstdio>

namespace
{
using namespace SorvaneId;

// Positions from the left, counted from 0 without a gap: the tests use them for header clicks,
// cells, widths and the step to the next column, (column + 1) % 4.
constexpr int kNameColumn = 0;
constexpr int kFolderColumn = 1;
constexpr int kSizeColumn = 2;
constexpr int kModifiedColumn = 3;

// 5 July 2023 at noon UTC and the days after: the same date in any zone.
SYSTEMTIME July2023(WORD day)
{
    // Minutes, seconds and milliseconds stay 0, so files given the same day tie exactly in the
    // Modified column.
    SYSTEMTIME time{};
    time.wYear = 2023;
    time.wMonth = 7;
    time.wDay = day;
    time.wHour = 12;
    return time;
}

SYSTEMTIME LocalTime(const SYSTEMTIME& utc)
{
    SYSTEMTIME local{};
    // A null zone means the machine's own current one. The daylight saving rule is that of the
    // date passed in, not of the day the test runs.
    SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
    return local;
}

class ResultListTest : public ActionsTest
{
protected:
    // A click on a column's header; aside from its centre by offset pixels,
    // so that two quick clicks, apart, make no double-click.
    static void ClickHeader(const CSorvaneSession& session, int column, int offset = 0)
    {
        POINT point = ListHeaderCentreOnScreen(session.Dialog().Item(Results), column);
        point.x += offset;
        ClickOnScreen(point);
    }

    // 1 for an arrow showing ascending order, -1 for descending, 0 for a column without an arrow.
    static int SortArrow(const CSorvaneSession& session, int column)
    {
        return CRemoteListView(session.Dialog().Item(Results)).SortArrow(column);
    }

    // Names, folders, sizes and times that each column orders differently:
    // case-blind ties in the name, equal sizes and times.
    static void AddSortingFixture(const CFixtureTree& tree)
    {
        // z.txt and a\Z.TXT tie by name and by size, a\y.txt and b\x.txt by size, b\x.txt and
        // a\Z.TXT by day. Changing one value here changes the expected orders of the tests that
        // use the fixture.
        const struct
        {
            const char* path;
            std::uint64_t size;
            WORD day;
        } files[] = {
            {"z.txt", 10, 5},
            {"a\\y.txt", 3000, 7},
            {"b\\x.txt", 3000, 6},
            {"a\\Z.TXT", 10, 6},
        };
        for (const auto& file : files)
        {
            // The time is set after the file is made, since writing the contents would stamp it
            // anew.
            tree.AddFile(file.path, file.size);
            tree.SetLastWriteTime(file.path, July2023(file.day));
        }
    }
};

TEST_F(ResultListTest, TheColumnsShowNameFolderSizeAndTimeOfEachFile)
{
    CFixtureTree tree;
    tree.AddFile("top.txt");
    tree.SetLastWriteTime("top.txt", July2023(5));
    // One byte over 1234 KB, so the size shown must round up to 1,235 KB. The 1024 bytes of
    // one.txt stay at exactly 1 KB, and the empty top.txt shows 0 KB.
    tree.AddFile("sub\\deeper\\big.dat", 1234 * 1024 + 1);
    tree.SetLastWriteTime("sub\\deeper\\big.dat", July2023(5));
    tree.AddFile("sub\\one.txt", 1024);
    tree.SetLastWriteTime("sub\\one.txt", July2023(5));
    const auto session = StartOn(tree.Root());

    // The user's short date (M/d/yyyy here), a blank, the user's time.
    const SYSTEMTIME local = LocalTime(July2023(5));
    wchar_t time[64] = L"";
    GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &local, nullptr, time, 64);
    char modified[128];
    // Month and day take no leading zeros: 5 July gives 7/5/2023. The time keeps the user's own
    // format, so only the date depends on the assumed short form.
    std::snprintf(modified, sizeof modified, "%u/%u/%u %ls", local.wMonth, local.wDay, local.wYear, time);
    // The rows stand in path order, sub\deeper before sub\one.txt before top.txt. Folders are
    // relative to the searched root, which leaves the cell of top.txt empty.
    const std::vector<std::vector<std::string>> rows = {
        {"big.dat", "sub\\deeper", "1,235 KB", modified},
        {"one.txt", "sub", "1 KB", modified},
        {"top.txt", "", "0 KB", modified},
    };
    EXPECT_EQ(session->Dialog().ListRows(Results, 4), rows);
    EXPECT_EQ(SortArrow(*session, kNameColumn), 0) << "no column chosen yet";
}

TEST_F(ResultListTest, AHeaderSortsByItsColumnEitherWayKeepingTheSelectionAndTheSettings)
{
    CFixtureTree tree;
    AddSortingFixture(tree);
    const auto session = StartOn(tree.Root());
    ASSERT_EQ(session->Entries(), (Strings{"a\\y.txt", "a\\Z.TXT", "b\\x.txt", "z.txt"})) << "case-blind path order";
    // These two tie by name and by size and change places under other columns, so a selection kept
    // by row number instead of by file would show.
    Select(*session, {"a\\Z.TXT", "z.txt"});

    // Equal entries stay in path order in both directions, so descending is not ascending read
    // backwards. By size, ascending gives a\Z.TXT, z.txt, a\y.txt, b\x.txt; descending gives
    // a\y.txt, b\x.txt, a\Z.TXT, z.txt.
    const struct
    {
        int column;
        const char* stored;
        Strings ascending;
        Strings descending;
    } rows[] = {
        {kNameColumn,
         "Name",
         {"b\\x.txt", "a\\y.txt", "a\\Z.TXT", "z.txt"},
         {"a\\Z.TXT", "z.txt", "a\\y.txt", "b\\x.txt"}},
        {kFolderColumn,
         "InFolder",
         {"z.txt", "a\\y.txt", "a\\Z.TXT", "b\\x.txt"},
         {"b\\x.txt", "a\\y.txt", "a\\Z.TXT", "z.txt"}},
        {kSizeColumn,
         "Size",
         {"a\\Z.TXT", "z.txt", "a\\y.txt", "b\\x.txt"},
         {"a\\y.txt", "b\\x.txt", "a\\Z.TXT", "z.txt"}},
        {kModifiedColumn,
         "Modified",
         {"z.txt", "a\\Z.TXT", "b\\x.txt", "a\\y.txt"},
         {"a\\y.txt", "a\\Z.TXT", "b\\x.txt", "z.txt"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.stored);
        // The first click on a column sorts ascending, the second turns it round. Each column
        // after the first is reached from a descending one, so a new column must start ascending
        // whatever the last direction was.
        for (const bool descending : {false, true})
        {
            ClickHeader(*session, row.column);
            const Strings& expected = descending ? row.descending : row.ascending;
            EXPECT_TRUE(WaitUntil([&] { return session->Entries() == expected; }, Milliseconds(5000)))
                << (descending ? "descending" : "ascending");
            EXPECT_EQ(SortArrow(*session, row.column), descending ? -1 : 1);
            // The column to the right must show no arrow; after Modified (3) this wraps to Name
            // (0).
            EXPECT_EQ(SortArrow(*session, (row.column + 1) % 4), 0);
            // The same files, in the list's new order.
            Strings selected;
            // Filtering the expected order gives the two selected files in the order in which the
            // list now holds them.
            for (const std::string& entry : expected)
            {
                if (entry == "a\\Z.TXT" || entry == "z.txt")
                    selected.push_back(entry);
            }
            EXPECT_EQ(SelectedEntries(*session), selected);
            // Polled, as the settings file need not be written yet when the list already shows its
            // new order.
            EXPECT_TRUE(WaitUntil(
                [&] {
                    return ReadSetting("SortColumn") == std::string(row.stored) &&
                           ReadSetting("SortDescending") == std::string(descending ? "TRUE" : "FALSE");
                },
                Milliseconds(10000)))
                << "the order was not saved";
        }
    }

    // By size: Ctrl+C gives the full paths in the list's order, not by path.
    ClickHeader(*session, kSizeColumn);
    // Size was left descending in the loop, but Modified was sorted after it, so one click gives
    // ascending again.
    ASSERT_TRUE(WaitUntil([&] { return SortArrow(*session, kSizeColumn) == 1; }, Milliseconds(5000)));
    // The click puts the keyboard focus in the list, which Ctrl+C needs. It also changes the
    // selection, so the wanted files are selected after it.
    ClickOnScreen(ListItemCentreOnScreen(session->Dialog().Item(Results), 0));
    Select(*session, {"a\\y.txt", "z.txt"});
    PressKeys({VK_CONTROL, 'C'});
    // z.txt has 10 bytes and a\y.txt 3000, so by size z.txt comes first; by path it would come
    // last.
    const std::string copied = tree.PathOf("z.txt") + "\r\n" + tree.PathOf("a\\y.txt");
    EXPECT_TRUE(WaitUntil([&] { return ClipboardText() == copied; }, Milliseconds(5000)))
        << "copied: " << ClipboardText().value_or("(nothing)");
}

TEST_F(ResultListTest, TheStoredOrderAndWidthsHoldFromTheStart)
{
    CFixtureTree tree;
    AddSortingFixture(tree);
    const auto session = StartWith({{"Directory", tree.Root()},
                                    {"Filter", "*"},
                                    {"SortColumn", "Modified"},
                                    {"SortDescending", "TRUE"},
                                    {"ColumnWidths", "150,110,70,160"}});
    // Sorted without any click: day 7 first, then the two files of day 6 in path order, then day
    // 5.
    EXPECT_EQ(session->Entries(), (Strings{"a\\y.txt", "a\\Z.TXT", "b\\x.txt", "z.txt"}));
    EXPECT_EQ(SortArrow(*session, kModifiedColumn), -1);
    const CRemoteListView list(session->Dialog().Item(Results));
    EXPECT_EQ(list.ColumnWidth(kNameColumn), 150);
    EXPECT_EQ(list.ColumnWidth(kModifiedColumn), 160);
    // Starting with stored widths leaves the setting as it was.
    EXPECT_EQ(ReadSetting("ColumnWidths"), std::string("150,110,70,160"));
}

TEST_F(ResultListTest, EveryFilePast65535IsListedAndCounted)
{
    CFixtureTree tree;
    // 66 folders of 1000 files make 66,000; a count kept in 16 bits would wrap to 464.
    GenerateFolders(tree.Root(), {"g"}, 66, 1000);
    // The walk over so many files gets a time limit of its own, two minutes.
    const auto session = StartWith({{"Directory", tree.Root()}, {"Filter", "*"}}, Milliseconds(120000));
    EXPECT_EQ(session->Status(), FilesFound(66000));
    ASSERT_EQ(session->Dialog().ListCount(Results), 66000);
    const CRemoteListView list(session->Dialog().Item(Results));
    // The last row is 65 * 1000 + 999, counting folders and files from 0. The padded numbers make
    // path order the same as numeric order.
    EXPECT_EQ(list.Cell(65999, kFolderColumn), L"g\\d0065");
    EXPECT_EQ(list.Cell(65999, kNameColumn), L"f0999.txt");
}

// What the list does on rows, on a list sorted by size, descending: an order
// other than the paths'. The files open, and the reports open, through the
// recorder registered for ".txt".
class SortedListTest : public ResultListTest
{
protected:
    // Each file holds "needle" once. By path: a, b, d, sub\c; by size,
    // descending: d, b, sub\c, a.
    static std::unique_ptr<CSorvaneSession> StartSortedBySize(const CFixtureTree& tree)
    {
        const struct
        {
            const char* path;
            size_t size;
        } files[] = {{"a.txt", 100}, {"b.txt", 3000}, {"d.txt", 5000}, {"sub\\c.txt", 2000}};
        // "needle" is 6 bytes long, so the dots fill each file up to exactly its size. A size
        // below 6 would wrap round, as size_t has no negative values.
        for (const auto& file : files)
            tree.AddFileBytes(file.path, "needle" + std::string(file.size - 6, '.'));
        auto session = StartOn(tree.Root());
        SortBySizeDescending(*session);
        // The tests address rows by number and rely on this order, so a wrong one ends the test
        // here. It throws because gtest's ASSERT macros cannot be used in a function that returns
        // a value.
        if (session->Entries() != Strings{"d.txt", "b.txt", "sub\\c.txt", "a.txt"})
            throw CDriverError("the list is not sorted by size");
        return session;
    }

    // Rows [first, last] selected as the user's hand does it: a click on
    // first, then Shift with the arrow keys.
    static void SelectRowsWithKeys(const CSorvaneSession& session, int first, int last)
    {
        HWND list = session.Dialog().Item(Results);
        ClickOnScreen(ListItemCentreOnScreen(list, first));
        // The click must have set the row from which Shift extends the selection before the first
        // arrow key is typed.
        if (!WaitUntil([&] { return session.Dialog().SelectedListItems(Results) == std::vector<int>{first}; },
                       Milliseconds(5000)))
            throw CDriverError("the click did not select its row");
        // One key press for each row, down or up: from 1 to 0 it is a single Shift+Up, and with
        // first equal to last there is none.
        for (int row = first; row != last; row += last > first ? 1 : -1)
            PressKeys({VK_SHIFT, static_cast<WORD>(last > first ? VK_DOWN : VK_UP)});
        // Listed from the top whichever way the keys went: 1 to 0 still gives {0, 1}.
        std::vector<int> rows;
        for (int row = std::min(first, last); row <= std::max(first, last); ++row)
            rows.push_back(row);
        if (!WaitUntil([&] { return session.Dialog().SelectedListItems(Results) == rows; }, Milliseconds(5000)))
            throw CDriverError("Shift and the arrow keys did not select the rows");
    }

    // The paths of a report's lines after its heading line, up to the first tab.
    static Strings ReportedPaths(const std::string& report, const std::string& heading)
    {
        Strings paths;
        const size_t start = report.find(heading + "\r\n");
        // Given back as the only entry, so that the caller's comparison fails and prints the
        // missing heading.
        if (start == std::string::npos)
            return {"(no heading " + heading + ")"};
        // Starts behind the heading and the two characters of its line break.
        for (size_t line = start + heading.size() + 2; line < report.size();)
        {
            const size_t end = report.find("\r\n", line);
            paths.push_back(report.substr(line, report.find('\t', line) - line));
            // A last line without a line break ends the loop as well.
            line = end == std::string::npos ? report.size() : end + 2;
        }
        return paths;
    }

    // Declared before the file type, so it is made first and destroyed last: the log is there for
    // as long as ".txt" opens the recorder.
    CRecorderLog m_recorder;
    // The quotes around %1 keep a path with blanks in it one argument.
    CTestFileType m_txt{".txt", "\"" + RecorderProgram() + "\" \"%1\""};
};

TEST_F(SortedListTest, OpeningAndTheReportsTakeTheSortedRows)
{
    CFixtureTree tree;
    const auto session = StartSortedBySize(tree);
    const auto paths = [&](const Strings& entries) {
        Strings full;
        for (const auto& entry : entries)
            full.push_back(tree.PathOf(entry));
        return full;
    };

    // Row 2 holds sub\c, where the path order has d.
    ClickOnScreen(ListItemCentreOnScreen(session->Dialog().Item(Results), 2), 2);
    // Grows through the whole test, because the recorder keeps what it has recorded: 1 launch
    // after the double-click, 4 after Enter, 6 with the two reports.
    std::vector<Recording> opened = {Opened(tree.PathOf("sub\\c.txt"))};
    EXPECT_EQ(m_recorder.WaitFor(opened.size()), opened);

    // a.txt stays out, so an action that took the whole list would show.
    const Strings selected = {"d.txt", "b.txt", "sub\\c.txt"};
    SelectRowsWithKeys(*session, 0, 2);
    ASSERT_EQ(SelectedEntries(*session), selected);
    PressKeys({VK_RETURN});
    for (const auto& entry : selected)
        opened.push_back(Opened(tree.PathOf(entry)));
    // Compared by command line, not in the list's order: this tells which files were opened, and
    // the reports below check the order.
    EXPECT_EQ(m_recorder.WaitFor(opened.size()), SortedByCommandLine(opened));

    // Both reports list the files in the list's order, not by path.
    RunAction(*session, Report);
    // Read without waiting, so this relies on RunAction coming back after the report is written.
    // An absent file counts as empty and fails on the missing heading.
    EXPECT_EQ(ReportedPaths(ReadFileBytes(ReportPath("report.txt")).value_or(""), "file\tsize\tDate\tTime"),
              paths(selected));
    session->Dialog().SetText(SearchText, "needle");
    RunAction(*session, TextForSearch);
    EXPECT_EQ(ReadFileBytes(ReportPath("find.txt")),
              TextFileLines({"*********  Find Text Report **************",
                             "search_text=\"needle\"",
                             "File\tStatus",
                             tree.PathOf("d.txt") + "\tText found.",
                             tree.PathOf("b.txt") + "\tText found.",
                             tree.PathOf("sub\\c.txt") + "\tText found."}));
    // The reports are ".txt" files too, so opening them for the user also goes through the
    // recorder and has to be counted.
    opened.push_back(Opened(ReportPath("report.txt")));
    opened.push_back(Opened(ReportPath("find.txt")));
    EXPECT_EQ(m_recorder.WaitFor(opened.size()), SortedByCommandLine(opened));
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
}

TEST_F(SortedListTest, TypeAheadFindsANameAndDeleteKeepsTheOrder)
{
    CFixtureTree tree;
    const auto session = StartSortedBySize(tree);
    HWND list = session->Dialog().Item(Results);
    const CRemoteListView remote(list);

    // "c" begins no path; it begins the name of row 2 (sub\c).
    ClickOnScreen(ListItemCentreOnScreen(list, 0));
    // The letter is typed only once row 0 has the focus; otherwise the move to row 2 could not be
    // told from where the focus was before.
    ASSERT_TRUE(WaitUntil([&] { return remote.Focused() == 0; }, Milliseconds(5000)));
    PressKeys({'C'});
    EXPECT_TRUE(WaitUntil([&] { return remote.Focused() == 2; }, Milliseconds(5000))) << "focused " << remote.Focused();

    // From row 1 up: a click on another row than the last, so no double-click.
    SelectRowsWithKeys(*session, 1, 0);
    ASSERT_EQ(SelectedEntries(*session), (Strings{"d.txt", "b.txt"}));
    PressKeys({VK_DELETE});
    EXPECT_EQ(AnswerNextBox(*session, IDYES), "Are you sure that you want to permenantly delete 2 files");
    // Rebuilt by size, descending: sub\c before a, against the path order.
    EXPECT_TRUE(WaitUntilListed(*session, {"sub\\c.txt", "a.txt"})) << ::testing::PrintToString(session->Entries());
    // The list was filled anew after the deletion, and the header must still show the order it is
    // in.
    EXPECT_EQ(SortArrow(*session, kSizeColumn), -1);
    EXPECT_FALSE(FileExists(tree.PathOf("d.txt")));
    EXPECT_FALSE(FileExists(tree.PathOf("b.txt")));
    EXPECT_TRUE(NoMessageBox(*session));
}

TEST_F(ResultListTest, AColumnWidthDraggedWithTheMouseIsKeptInTheSettings)
{
    CFixtureTree tree;
    tree.AddFile("a.txt");
    const auto session = StartWith({{"Directory", tree.Root()}, {"Filter", "*"}, {"ColumnWidths", "150,110,70,160"}});
    const CRemoteListView list(session->Dialog().Item(Results));
    const RECT name = list.HeaderRect(kNameColumn);
    // One pixel inside the right edge, as a RECT's right lies just outside it; there the header
    // takes a press as the start of a resize.
    POINT divider{name.right - 1, (name.top + name.bottom) / 2};
    // The rectangle is relative to the header, not to the list around it, so the header window has
    // to do the conversion.
    ClientToScreen(list.Header(), &divider);
    const POINT wider{divider.x + 40, divider.y};

    PressMouse(divider);
    const DWORD thread = GetWindowThreadProcessId(list.Header(), nullptr);
    // The header captures the mouse once it has handled the press. Moving earlier might not count
    // as a drag.
    ASSERT_TRUE(WaitUntil([&] { return CaptureWindowOf(thread) == list.Header(); }, Milliseconds(5000)))
        << "the header did not take the mouse on its divider";
    MoveMouse(divider, wider);
    ReleaseMouse(wider);
    // With the capture gone the header has handled the release, and the width is final: 150 + 40 =
    // 190.
    ASSERT_TRUE(WaitUntil([&] { return CaptureWindowOf(thread) == nullptr; }, Milliseconds(5000)));
    EXPECT_EQ(list.ColumnWidth(kNameColumn), 190);
    EXPECT_TRUE(
        WaitUntil([] { return ReadSetting("ColumnWidths") == std::string("190,110,70,160"); }, Milliseconds(10000)))
        << "ColumnWidths=" << ReadSetting("ColumnWidths").value_or("(none)");
}

class SaveResultsTest : public ResultListTest
{
protected:
    // Saves the results through Ctrl+S in the list and the Save As dialog.
    static void SaveAs(const CSorvaneSession& session, const std::string& path)
    {
        HWND list = session.Dialog().Item(Results);
        // Ctrl+S must reach the list, so the click gives it the focus. The list needs at least one
        // entry for this.
        ClickOnScreen(ListItemCentreOnScreen(list, 0));
        PressKeys({VK_CONTROL, 'S'});
        HWND dialog =
            WaitForDialogWindow(session.Process().Id(), "Save As", Milliseconds(10000), session.Dialog().Window());
        if (!dialog)
            throw CDriverError("no Save As dialog appeared");
        // The control found first may only wrap the field that takes the text; then its Edit child
        // is used. The second id serves dialogs where no such control was found.
        HWND name = GetDlgItem(dialog, 0x47C);
        if (HWND edit = FindWindowExA(name, nullptr, "Edit", nullptr))
            name = edit;
        if (!name)
            name = GetDlgItem(dialog, 0x480);
        // Windows itself carries the string of WM_SETTEXT into the other process, so a pointer
        // into this one's memory will do.
        session.Dialog().Send(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
        // Posted rather than sent, so the test does not hang in the call while the program handles
        // the click, for instance with a message box open.
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        // A closed dialog does not mean a finished file; callers wait for the file or for the
        // message box themselves.
        if (!WaitUntil([&] { return !IsWindow(dialog); }, Milliseconds(10000)))
            throw CDriverError("the Save As dialog did not close");
    }

    static std::string CsvTime(const SYSTEMTIME& utc)
    {
        // Local time with 24 hours and padded fields, whatever the user's formats: noon UTC on 5
        // July is 2023-07-05 14:00:00 two hours east of it.
        const SYSTEMTIME local = LocalTime(utc);
        char text[32];
        std::snprintf(text,
                      sizeof text,
                      "%04u-%02u-%02u %02u:%02u:%02u",
                      local.wYear,
                      local.wMonth,
                      local.wDay,
                      local.wHour,
                      local.wMinute,
                      local.wSecond);
        return text;
    }
};

TEST_F(SaveResultsTest, EveryListedFileIsSavedAsCsvInTheListsOrder)
{
    CFixtureTree tree;
    tree.AddFile("plain.txt", 5);
    tree.SetLastWriteTime("plain.txt", July2023(5));
    // The comma forces quotes around this path in the CSV; the apostrophe and the blank of the
    // third file must not.
    tree.AddFile("a,b.txt", 1234567);
    tree.SetLastWriteTime("a,b.txt", July2023(6));
    tree.AddFile("sub\\it's here.txt");
    tree.SetLastWriteTime("sub\\it's here.txt", July2023(7));
    const auto session = StartOn(tree.Root());
    ClickHeader(*session, kSizeColumn);
    // Each click is confirmed by its arrow before the next, so the second is sure to turn an
    // ascending order round.
    ASSERT_TRUE(WaitUntil([&] { return SortArrow(*session, kSizeColumn) == 1; }, Milliseconds(5000)));
    ClickHeader(*session, kSizeColumn, 20);
    ASSERT_TRUE(WaitUntil([&] { return SortArrow(*session, kSizeColumn) == -1; }, Milliseconds(5000)));
    // Not only the selected: every listed file.
    Select(*session, {"plain.txt"});

    // A tree of its own, so the saved file does not land in the folder being searched.
    CFixtureTree out;
    const std::string saved = out.PathOf("results.csv");
    SaveAs(*session, saved);
    ASSERT_TRUE(WaitUntil([&] { return session->IsIdle() && FileExists(saved); }, Milliseconds(10000)));
    // The UTF-8 byte order mark comes first, every line ends in CR LF, and sizes are plain bytes
    // without grouping, unlike the rounded KB in the list.
    const std::string expected = "\xEF\xBB\xBFPath,Size,Modified\r\n"
                                 "\"" +
                                 tree.PathOf("a,b.txt") + "\",1234567," + CsvTime(July2023(6)) + "\r\n" +
                                 tree.PathOf("plain.txt") + ",5," + CsvTime(July2023(5)) + "\r\n" +
                                 tree.PathOf("sub\\it's here.txt") + ",0," + CsvTime(July2023(7)) + "\r\n";
    EXPECT_EQ(ReadFileBytes(saved), expected);
    EXPECT_TRUE(NoMessageBox(*session));
}

TEST_F(SaveResultsTest, AFullDiskIsToldWithItsReasonAndLeavesNoFile)
{
    CFixtureTree tree;
    tree.AddFile("a.txt", 10);
    const auto session = StartOn(tree.Root());
    CFixtureTree out;
    // Declared after out, so it is destroyed before the tree that holds its mount point.
    const CUnixMount disk = CUnixMount::SmallDisk(out.AddFolder("disk"), 64 * 1024);
    if (!disk)
        GTEST_SKIP() << "a file system of the test's own needs root under Wine";
    // Filled before saving, so the small disk has no room left for the results.
    ASSERT_TRUE(disk.Fill());
    const std::string saved = out.PathOf("disk\\results.csv");
    SaveAs(*session, saved);
    // SaveAs returns once its dialog has closed, and the failure is told afterwards in a box of
    // its own: the full path, then the system's reason on a new line.
    EXPECT_EQ(AnswerNextBox(*session, IDOK), "Unable to write file: " + saved + "\n" + DiskFullText());
    EXPECT_FALSE(FileExists(saved)) << "an unfinished file was left behind";
}

} // namespace
