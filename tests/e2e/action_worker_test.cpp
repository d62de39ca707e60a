// Long actions never hold the dialog: Text For Search and Delete run on a
// worker, show how far they have come, answer Stop (also in the middle of a
// large file) and closing, and leave no unfinished report. The actions run
// in the walk host, whose reads and deletions wait where the test holds them
// (driver/HeldWalk.h), so that the test looks at a running action for as
// long as it needs.
#include "ActionsTest.h"

#include "driver/HeldWalk.h"
#include "driver/HeldWalkNames.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>

namespace
{
using namespace SorvaneId;

class ActionWorkerTest : public OpenedReportsTest
{
protected:
    // The held walk host on tree, once its first search has listed count files.
    static std::unique_ptr<CSorvaneSession> StartHeldHost(const CFixtureTree& tree, size_t count)
    {
        WriteSettings({{"Directory", tree.Root()}, {"Filter", "*"}});
        auto session = std::make_unique<CSorvaneSession>(StartHeldWalkHost(tree.Root()));
        if (!session->WaitForStartupSearch() || session->Entries().size() != count)
            throw CDriverError("the first search did not list the fixture's files");
        return session;
    }

    static void SelectAll(const CSorvaneSession& session) { session.Dialog().SelectAllListItems(Results); }

    // A file of 4 MiB that holds the text at its end: the action holds in it.
    static std::string AddLargeFile(const CFixtureTree& tree, const std::string& name, const std::string& text)
    {
        return tree.AddFileBytes(name, std::string(4 * 1024 * 1024 - text.size(), '.') + text);
    }

    static bool WaitForStatus(const CSorvaneSession& session, const std::string& text)
    {
        return WaitUntil([&] { return session.Status() == text; }, Milliseconds(10000), Milliseconds(5));
    }

    struct ProgressBarState
    {
        bool shown;
        LRESULT position;
        LRESULT total;
    };
    static ProgressBarState ReadProgress(const CDialogDriver& dialog)
    {
        HWND bar = dialog.Item(SorvaneId::Progress);
        return {IsWindowVisible(bar) != FALSE,
                dialog.Send(bar, PBM_GETPOS, 0, 0),
                dialog.Send(bar, PBM_GETRANGE, FALSE, 0)};
    }

    // Any of the query's controls or the actions' buttons.
    static bool AnyQueryControlOrActionEnabled(const CDialogDriver& dialog)
    {
        const auto enabled = [&](int id) { return dialog.IsEnabled(id); };
        return std::any_of(kQueryControls.begin(), kQueryControls.end(), enabled) ||
               std::any_of(kActionButtons.begin(), kActionButtons.end(), enabled);
    }

    // Text For Search for text in every listed file.
    static void SearchEveryFileFor(const CSorvaneSession& session, const std::string& text)
    {
        SelectAll(session);
        session.Dialog().SetText(SearchText, text);
        session.Dialog().Click(TextForSearch);
    }

    // The walk host's message box, captioned with its own name.
    static HWND WaitForHostBox(const CSorvaneSession& session, Milliseconds timeout = Milliseconds(10000))
    {
        HWND box = nullptr;
        WaitUntil(
            [&] {
                box = FindMessageBox(session.Process().Id(), "walk_host", session.Dialog().Window());
                return box != nullptr;
            },
            timeout);
        return box;
    }
};

TEST_F(ActionWorkerTest, WhileTextForSearchRunsTheDialogAnswersShowsItsProgressAndHoldsBackASearch)
{
    CFixtureTree tree;
    // 600 files before the large one and 500 after it: it is the 601st of 1,101.
    for (int number = 0; number < 600; ++number)
    {
        char name[16];
        std::snprintf(name, sizeof name, "a%04d.txt", number);
        tree.AddFile(name, 10);
    }
    AddLargeFile(tree, "hold large.txt", "needle");
    for (int number = 0; number < 500; ++number)
    {
        char name[16];
        std::snprintf(name, sizeof name, "z%04d.txt", number);
        tree.AddFile(name, 10);
    }
    const auto session = StartHeldHost(tree, 1101);
    const CDialogDriver& dialog = session->Dialog();
    const CHeldWalk held(session->Process().Id());

    SearchEveryFileFor(*session, "needle");
    ASSERT_TRUE(held.WaitUntilHeld()) << "the search never reached the large file";
    // Shown a few times a second.
    EXPECT_TRUE(WaitForStatus(*session, "Searching text: 601 of 1,101 files")) << session->Status();
    const ProgressBarState progress = ReadProgress(dialog);
    EXPECT_TRUE(progress.shown);
    EXPECT_EQ(progress.position, 601);
    EXPECT_EQ(progress.total, 1101);
    EXPECT_TRUE(dialog.IsEnabled(Stop));
    EXPECT_FALSE(AnyQueryControlOrActionEnabled(dialog)) << "the query and the actions wait, the selection stays";
    // The list's keys wait as the buttons do.
    dialog.PostKey(Results, VK_DELETE);
    session->WaitForPostedMessages();
    EXPECT_EQ(WaitForHostBox(*session, Milliseconds(0)), nullptr) << "Delete asked while Text For Search ran";

    // It paints...
    RedrawWindow(dialog.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_TRUE(WaitUntil(
        [&] {
            return !GetUpdateRect(dialog.Window(), nullptr, FALSE) &&
                   !GetUpdateRect(dialog.Item(Results), nullptr, FALSE);
        },
        Milliseconds(10000)))
        << "the dialog was not painted";
    // ...moves...
    const RECT before = dialog.WindowRect();
    SetWindowPos(dialog.Window(),
                 nullptr,
                 before.left + 30,
                 before.top + 20,
                 0,
                 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
    EXPECT_TRUE(WaitUntil([&] { return dialog.WindowRect().left == before.left + 30; }, Milliseconds(10000)));
    // ...is resized, the progress bar following its edge...
    const RECT bar = dialog.ItemWindowRect(Progress);
    SetWindowPos(dialog.Window(),
                 nullptr,
                 0,
                 0,
                 before.right - before.left + 100,
                 before.bottom - before.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
    ASSERT_TRUE(WaitUntil(
        [&] { return dialog.WindowRect().right - dialog.WindowRect().left == before.right - before.left + 100; },
        Milliseconds(10000)));
    RECT frame = dialog.WindowRect();
    dialog.Send(dialog.Window(), WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&frame));
    EXPECT_EQ(dialog.ItemWindowRect(Progress).right, bar.right + 100);
    // ...and its list scrolls.
    HWND list = dialog.Item(Results);
    dialog.Send(list, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_GT(dialog.Send(list, LVM_GETTOPINDEX, 0, 0), 0);

    // A change that would start a search waits for the action's end.
    CFixtureTree other;
    other.AddFile("other.txt");
    dialog.SetText(Folder, other.Root());
    ASSERT_TRUE(session->WaitPastArmedTimers());
    EXPECT_EQ(session->Status(), "Searching text: 601 of 1,101 files") << "a search started";
    EXPECT_EQ(dialog.ListCount(Results), 1101);

    held.ReleaseAll();
    EXPECT_EQ(m_recorder.WaitFor(1), std::vector<Recording>{OpenedReport("find.txt")});
    EXPECT_EQ(ReadFileBytes(ReportPath("find.txt")),
              TextFileLines({"*********  Find Text Report **************",
                             "search_text=\"needle\"",
                             "File\tStatus",
                             tree.PathOf("hold large.txt") + "\tText found."}));
    EXPECT_TRUE(WaitUntil([&] { return session->Entries() == Strings{"other.txt"}; }, Milliseconds(10000)))
        << "the search that waited did not run";
    ASSERT_TRUE(session->WaitForSettled());
    EXPECT_EQ(session->Status(), FilesFound(1));
    EXPECT_FALSE(ReadProgress(dialog).shown);
}

TEST_F(ActionWorkerTest, StopInTheMiddleOfALargeFileEndsTheSearchWithNoReport)
{
    CFixtureTree tree;
    for (const char* name : {"a.txt", "b.txt", "y.txt", "z.txt"})
        tree.AddFileBytes(name, "needle");
    AddLargeFile(tree, "hold large.txt", "needle");
    const auto session = StartHeldHost(tree, 5);
    const CDialogDriver& dialog = session->Dialog();
    const CHeldWalk held(session->Process().Id());

    SearchEveryFileFor(*session, "needle");
    ASSERT_TRUE(held.WaitUntilHeld());
    EXPECT_TRUE(WaitForStatus(*session, "Searching text: 3 of 5 files")) << session->Status();
    dialog.Click(Stop);
    // The large file's next piece is not read: every read holds there.
    held.Release();
    EXPECT_TRUE(WaitForStatus(*session, "Text For Search stopped")) << session->Status();
    EXPECT_TRUE(session->WaitForIdle());
    EXPECT_FALSE(held.WaitUntilHeld(Milliseconds(0))) << "the search read on after Stop";
    EXPECT_FALSE(FileExists(ReportPath("find.txt")));
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
    EXPECT_TRUE(m_recorder.Recordings().empty()) << "a report was opened";
    EXPECT_FALSE(ReadProgress(dialog).shown);
    EXPECT_TRUE(dialog.IsEnabled(TextForSearch)) << "the selection stays, and with it the actions";
}

TEST_F(ActionWorkerTest, ClosingInTheMiddleEndsTheProcessWithNoReport)
{
    CFixtureTree tree;
    tree.AddFileBytes("a.txt", "needle");
    AddLargeFile(tree, "hold large.txt", "needle");
    const auto session = StartHeldHost(tree, 2);
    const CDialogDriver& dialog = session->Dialog();
    const CHeldWalk held(session->Process().Id());
    SearchEveryFileFor(*session, "needle");
    ASSERT_TRUE(held.WaitUntilHeld());

    // The worker stays held: the process ends without waiting for it.
    kWaysToClose[0].close(dialog);
    ASSERT_TRUE(session->Process().WaitForExit(Milliseconds(30000))) << "still running 30 s after the close";
    EXPECT_FALSE(FileExists(ReportPath("find.txt")));
    EXPECT_TRUE(m_recorder.Recordings().empty());
}

TEST_F(ActionWorkerTest, StopDuringDeleteKeepsTheRestCountsTheDeletedAndRebuildsTheList)
{
    CFixtureTree tree;
    const Strings deletedFirst = {"a1.txt", "a2.txt", "a3.txt", "a4.txt", "a5.txt"};
    const Strings kept = {"z1.txt", "z2.txt", "z3.txt", "z4.txt", "z5.txt"};
    for (const auto& name : deletedFirst)
        tree.AddFile(name, 1);
    tree.AddFile("hold.txt", 1);
    for (const auto& name : kept)
        tree.AddFile(name, 1);
    const auto session = StartHeldHost(tree, 11);
    const CDialogDriver& dialog = session->Dialog();
    const CHeldWalk held(session->Process().Id());
    SelectAll(*session);

    dialog.PostClick(Delete);
    HWND question = WaitForHostBox(*session);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(MessageBoxText(question), "Are you sure that you want to permenantly delete 11 files");
    AnswerMessageBox(question, IDYES);
    ASSERT_TRUE(held.WaitUntilHeld()) << "Delete never reached hold.txt";
    EXPECT_TRUE(WaitForStatus(*session, "Deleting: 6 of 11 files")) << session->Status();
    for (const auto& name : deletedFirst)
        EXPECT_FALSE(FileExists(tree.PathOf(name))) << name;

    dialog.Click(Stop);
    // The file it waited at goes; none after it.
    held.Release();
    EXPECT_TRUE(WaitForStatus(*session, "Delete stopped: 6 of 11 files deleted")) << session->Status();
    EXPECT_FALSE(FileExists(tree.PathOf("hold.txt")));
    for (const auto& name : kept)
        EXPECT_TRUE(FileExists(tree.PathOf(name))) << name;
    EXPECT_EQ(WaitForHostBox(*session, Milliseconds(0)), nullptr);

    EXPECT_TRUE(WaitUntil([&] { return session->Entries() == kept; }, Milliseconds(10000)))
        << "the list was not rebuilt";
}
} // namespace
