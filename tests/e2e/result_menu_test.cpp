// The result list's right-click menu under the user's own mouse and
// keyboard: which entries it acts on, its items disabled without a
// selection, and each item doing what its button or key does.
#include "ActionsTest.h"

#include "driver/ClipboardText.h"
#include "driver/RealInput.h"
#include "driver/ReplacedProgram.h"
#include "driver/TopWindows.h"
#include "support/ScopeExit.h"
#include "support/UnixSide.h"

namespace
{
using namespace SorvaneId;

class ResultMenuTest : public OpenedReportsTest
{
protected:
    // The shortcut menu that session's program shows, once it is up.
    static HWND WaitForMenu(const CSorvaneSession& session)
    {
        HWND menu = nullptr;
        WaitUntil(
            [&] {
                const std::vector<HWND> menus = FindTopLevelWindows(session.Process().Id(), "#32768", "");
                for (HWND window : menus)
                {
                    if (IsWindowVisible(window))
                        menu = window;
                }
                return menu != nullptr;
            },
            Milliseconds(10000));
        if (!menu)
            throw CDriverError("no menu appeared");
        return menu;
    }

    static bool WaitForMenuGone(HWND menu)
    {
        return WaitUntil([&] { return !IsWindow(menu) || !IsWindowVisible(menu); }, Milliseconds(5000));
    }

    // A right-click on the entry at index, once the menu is up.
    static HWND RightClickEntry(const CSorvaneSession& session, int index)
    {
        RightClickOnScreen(ListItemCentreOnScreen(session.Dialog().Item(Results), index));
        return WaitForMenu(session);
    }

    // Chooses the item whose mnemonic is key in menu.
    static void Choose(HWND menu, WORD key)
    {
        PressKeys({key});
        if (!WaitForMenuGone(menu))
            throw CDriverError("the menu stayed open");
    }
};

TEST_F(ResultMenuTest, ARightClickActsOnTheEntryClickedOrOnTheSelectionItBelongsTo)
{
    CFixtureTree tree;
    const Strings files = {"a.txt", "b.txt", "c.txt", "d.txt"};
    for (const auto& file : files)
        tree.AddFile(file);
    const auto session = StartOn(tree.Root());
    const auto copied = [&](const Strings& entries) {
        std::string text;
        for (const auto& entry : entries)
            text += (text.empty() ? "" : "\r\n") + tree.PathOf(entry);
        return WaitUntil([&] { return ClipboardText() == text; }, Milliseconds(5000));
    };

    // On an entry outside the selection: that entry alone.
    Select(*session, {files[0], files[1]});
    Choose(RightClickEntry(*session, 2), 'C');
    EXPECT_TRUE(copied({files[2]}));
    EXPECT_EQ(SelectedEntries(*session), Strings{files[2]});
    EXPECT_TRUE(session->Dialog().IsEnabled(Open)) << "the buttons follow the selection";

    // On a selected entry: the whole selection.
    Select(*session, {files[1], files[3]});
    Choose(RightClickEntry(*session, 3), 'C');
    EXPECT_TRUE(copied({files[1], files[3]}));

    // From the keyboard, in the list: the selection, both with Shift+F10
    // and the menu key.
    HWND list = session->Dialog().Item(Results);
    ClickOnScreen(ListItemCentreOnScreen(list, 0));
    ASSERT_TRUE(WaitUntil([&] { return SelectedEntries(*session) == Strings{files[0]}; }, Milliseconds(5000)));
    Select(*session, {files[0], files[2]});
    PressKeys({VK_SHIFT, VK_F10});
    Choose(WaitForMenu(*session), 'C');
    EXPECT_TRUE(copied({files[0], files[2]}));
    Select(*session, {files[3]});
    PressKeys({VK_APPS});
    Choose(WaitForMenu(*session), 'C');
    EXPECT_TRUE(copied({files[3]}));
}

TEST_F(ResultMenuTest, WithoutASelectionTheItemsDoNothing)
{
    CFixtureTree tree;
    tree.AddFile("a.txt");
    const auto session = StartOn(tree.Root());
    HWND list = session->Dialog().Item(Results);
    // Below the only entry: no entry is clicked and none is selected.
    const POINT entry = ListItemCentreOnScreen(list, 0);
    Select(*session, {});
    session->Dialog().SetText(SearchText, "x");
    ASSERT_TRUE(session->WaitPastArmedTimers());
    SetClipboardText("held before");

    // The key of a disabled item closes the menu and runs nothing: the
    // report would be written and opened, the copy made, Delete and Move to
    // Recycle Bin would ask.
    for (WORD key : {'R', 'T', 'C', 'D', 'B'})
    {
        RightClickOnScreen({entry.x, entry.y + 60});
        Choose(WaitForMenu(*session), key);
        EXPECT_TRUE(SelectedEntries(*session).empty());
    }
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
    EXPECT_TRUE(m_recorder.Recordings().empty());
    EXPECT_FALSE(FileExists(ReportPath("report.txt")));
    EXPECT_FALSE(FileExists(ReportPath("find.txt")));
    EXPECT_EQ(ClipboardText(), "held before");
}

TEST_F(ResultMenuTest, EachItemDoesWhatItsButtonDoes)
{
    char windows[MAX_PATH] = "";
    ASSERT_GT(GetWindowsDirectoryA(windows, MAX_PATH), 0u);
    const std::string explorer = std::string(windows) + "\\explorer.exe";
    const CReplacedProgram fileManager(explorer);
    const CTestFileType registered(CTestFileType::UniqueExtension(), "\"" + RecorderProgram() + "\" \"%1\"");
    CFixtureTree tree;
    const Strings files = {
        "a" + registered.Extension(), "sub\\b" + registered.Extension(), "sub\\c" + registered.Extension()};
    for (const auto& file : files)
        tree.AddFile(file, 3);
    const auto session = StartOn(tree.Root());
    session->Dialog().SetText(SearchText, "x");
    ASSERT_TRUE(session->WaitPastArmedTimers());
    const auto chooseForAll = [&](WORD key) {
        Select(*session, files);
        Choose(RightClickEntry(*session, 1), key);
    };

    chooseForAll('O');
    std::vector<Recording> expected = {
        Opened(tree.PathOf(files[0])), Opened(tree.PathOf(files[1])), Opened(tree.PathOf(files[2]))};
    EXPECT_EQ(m_recorder.WaitFor(expected.size()), SortedByCommandLine(expected));

    // Each folder once, its first file selected there.
    chooseForAll('F');
    for (const auto& file : {files[0], files[1]})
        expected.push_back({explorer + " /select,\"" + tree.PathOf(file) + "\"", "c:\\"});
    EXPECT_EQ(m_recorder.WaitFor(expected.size()), SortedByCommandLine(expected));

    chooseForAll('R');
    expected.push_back(OpenedReport("report.txt"));
    EXPECT_EQ(m_recorder.WaitFor(expected.size()), SortedByCommandLine(expected));
    EXPECT_TRUE(FileExists(ReportPath("report.txt")));

    chooseForAll('T');
    expected.push_back(OpenedReport("find.txt"));
    EXPECT_EQ(m_recorder.WaitFor(expected.size()), SortedByCommandLine(expected));
    EXPECT_TRUE(FileExists(ReportPath("find.txt")));

    Select(*session, files);
    Choose(RightClickEntry(*session, 1), 'D');
    EXPECT_EQ(AnswerNextBox(*session, IDNO), "Are you sure that you want to permenantly delete 3 files");
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
    EXPECT_EQ(m_recorder.Recordings().size(), expected.size()) << "nothing started twice";
}
TEST_F(ResultMenuTest, MoveToRecycleBinAsksFirstThenMovesTheFilesToTheTrashAndRebuildsTheList)
{
    // The desktop's trash of this test: Wine puts it under XDG_DATA_HOME.
    const CFixtureTree data;
    const std::optional<std::string> unixData = UnixPathOf(data.Root());
    ASSERT_TRUE(unixData);
    SetEnvironmentVariableA("XDG_DATA_HOME", unixData->c_str());
    const CScopeExit unset([] { SetEnvironmentVariableA("XDG_DATA_HOME", nullptr); });
    CFixtureTree tree;
    const Strings files = {"a.txt", "b.txt", "keep.txt"};
    for (const auto& file : files)
        tree.AddFileBytes(file, file);
    const auto session = StartOn(tree.Root());
    const auto inTrash = [&](const std::string& name) { return FileExists(data.PathOf("Trash\\files\\" + name)); };

    Select(*session, {"a.txt", "b.txt"});
    Choose(RightClickEntry(*session, 0), 'B');
    EXPECT_EQ(AnswerNextBox(*session, IDNO), "Move 2 files to the Recycle Bin?");
    EXPECT_TRUE(NoSearchFollows(*session));
    for (const auto& file : files)
        EXPECT_TRUE(FileExists(tree.PathOf(file))) << file;

    Choose(RightClickEntry(*session, 0), 'B');
    EXPECT_EQ(AnswerNextBox(*session, IDYES), "Move 2 files to the Recycle Bin?");
    EXPECT_TRUE(WaitUntil(
        [&] { return session->Status() == "2 files moved to the Recycle Bin"; }, Milliseconds(10000), Milliseconds(5)))
        << session->Status();
    for (const auto& file : {"a.txt", "b.txt"})
    {
        EXPECT_FALSE(FileExists(tree.PathOf(file))) << file;
        EXPECT_EQ(ReadFileBytes(data.PathOf(std::string("Trash\\files\\") + file)), std::string(file));
    }
    EXPECT_FALSE(inTrash("keep.txt"));
    EXPECT_TRUE(WaitUntilListed(*session, {"keep.txt"}));
    EXPECT_TRUE(NoMessageBox(*session));
}
TEST_F(ResultMenuTest, OnASortedListTheMenuActsOnTheRowsClicked)
{
    CFixtureTree tree;
    // By path: a, b, c; by size, descending: c, a, b.
    const struct
    {
        const char* name;
        size_t size;
    } files[] = {{"a.txt", 2000}, {"b.txt", 100}, {"c.txt", 3000}};
    for (const auto& file : files)
        tree.AddFileBytes(file.name, std::string(file.size, '.'));
    const auto session = StartOn(tree.Root());
    SortBySizeDescending(*session);
    ASSERT_EQ(session->Entries(), (Strings{"c.txt", "a.txt", "b.txt"}));

    // On a selected row: the selection, in the list's order.
    Select(*session, {"c.txt", "a.txt"});
    Choose(RightClickEntry(*session, 1), 'C');
    const std::string both = tree.PathOf("c.txt") + "\r\n" + tree.PathOf("a.txt");
    EXPECT_TRUE(WaitUntil([&] { return ClipboardText() == both; }, Milliseconds(5000)))
        << ClipboardText().value_or("(nothing)");

    // On row 2 (b), outside the selection, where the path order has c: that
    // row alone, selected, and Open opens it.
    Choose(RightClickEntry(*session, 2), 'O');
    EXPECT_EQ(SelectedEntries(*session), Strings{"b.txt"});
    EXPECT_EQ(m_recorder.WaitFor(1), std::vector<Recording>{Opened(tree.PathOf("b.txt"))});
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
    EXPECT_EQ(m_recorder.Recordings().size(), 1u);
}
} // namespace
