// Load: a hundred searches restarted while walks run, actions failing over
// and over, and a hundred start-search-close cycles. No crash, no hang,
// never two walks at once, no handle left behind.
#include "ActionsTest.h"

#include "driver/HandleCount.h"
#include "driver/HeldWalk.h"
#include "driver/TreeSnapshot.h"
#include "framework/system/UniqueHandle.h"
#include "support/FixtureTree.h"

#include <algorithm>

namespace
{
using namespace SorvaneId;

constexpr int kCycles = 100;
// Handles that the system may open for the program on its own (a thread
// pool, a timer queue, an input-method window) between two counts.
constexpr long kHandleSlack = 8;

class FaultLoadTest : public ActionsTest
{
};

// The count is only worth comparing when it sees handles come and go: put
// some into the program and take them out again.
void ExpectHandleCountFollowsHandles(HANDLE process)
{
    const long before = HandleCountOf(process);
    ASSERT_GT(before, 0) << "no handle count for the program";
    std::vector<HANDLE> inProgram;
    for (int i = 0; i < 16; ++i)
    {
        const UniqueKernelHandle event(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        HANDLE copy = nullptr;
        ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), event.get(), process, &copy, 0, FALSE, DUPLICATE_SAME_ACCESS));
        inProgram.push_back(copy);
    }
    EXPECT_EQ(HandleCountOf(process), before + 16);
    // Wine closes a source handle only when the copy goes somewhere.
    for (HANDLE copy : inProgram)
    {
        HANDLE back = nullptr;
        ASSERT_TRUE(DuplicateHandle(
            process, copy, GetCurrentProcess(), &back, 0, FALSE, DUPLICATE_CLOSE_SOURCE | DUPLICATE_SAME_ACCESS));
        CloseHandle(back);
    }
    EXPECT_EQ(HandleCountOf(process), before);
}

// The walk host's walk waits before "hold" until the test lets it go on:
// every restart falls due while a walk runs, however fast the machine walks.
TEST_F(FaultLoadTest, AHundredSearchesRestartedWhileWalksRunNeverOverlapAndLeakNothing)
{
    CFixtureTree tree;
    const std::vector<std::string> files = AddHeldWalkFiles(tree);
    WriteSettings({{"Directory", tree.Root()}, {"Filter", "*"}});
    const auto session = std::make_unique<CSorvaneSession>(StartHeldWalkHost(tree.Root()));
    const CHeldWalk held(session->Process().Id());
    const CDialogDriver& dialog = session->Dialog();
    // Counted while no walk runs and the save that follows the start, which
    // holds its files open while it flushes them, has ended: as the program rests.
    ASSERT_TRUE(held.WaitUntilHeld()) << "the search that follows the start did not begin";
    held.Release();
    ASSERT_TRUE(session->WaitForIdle());
    ASSERT_TRUE(WaitUntil([] { return ReadSetting("RecursiveSearch").has_value(); }, Milliseconds(10000)))
        << "the save that follows the start did not run";
    // The key is in the file before the save has closed its files: its
    // handler has returned once a message posted now is handled.
    session->WaitForPostedMessages();
    ExpectHandleCountFollowsHandles(session->Process().Handle());
    const long handlesBefore = HandleCountOf(session->Process().Handle());

    const CStopwatch load;
    int mostListed = 0;
    dialog.SetText(Folder, tree.Root() + "\\");
    for (int cycle = 0; cycle < kCycles; ++cycle)
    {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        ASSERT_TRUE(held.WaitUntilHeld()) << "the requested search did not start";
        mostListed = std::max(mostListed, dialog.ListCount(Results));
        // Alternating forms of the same folder: each is a change, and the
        // search that it arms falls due during the held walk, before the save
        // that WaitPastArmedTimers awaits.
        dialog.SetText(Folder, cycle % 2 ? tree.Root() + "\\" : tree.Root());
        ASSERT_TRUE(session->WaitPastArmedTimers());
        held.Release();
    }
    ASSERT_TRUE(held.WaitUntilHeld()) << "the last requested search did not start";
    held.ReleaseAll();
    ASSERT_TRUE(session->WaitForSettled()) << "a search still runs";
    RecordProperty("restarts_ms", static_cast<int>(load.Elapsed().count()));
    mostListed = std::max(mostListed, dialog.ListCount(Results));
    EXPECT_LE(mostListed, static_cast<int>(files.size()));
    const auto entries = session->Entries();
    EXPECT_EQ(session->Status(), FilesFound(entries.size()));
    EXPECT_EQ(entries, files) << "not the list of one whole search";

    // A fresh search lists the same.
    session->MarkStatus();
    dialog.SetText(NamePattern, "*.txt");
    ASSERT_TRUE(session->WaitForSearchSinceMark());
    EXPECT_EQ(session->Entries(), entries);

    const long handlesAfter = HandleCountOf(session->Process().Handle());
    RecordProperty("handles_before", static_cast<int>(handlesBefore));
    RecordProperty("handles_after", static_cast<int>(handlesAfter));
    EXPECT_LE(handlesAfter, handlesBefore + kHandleSlack);
}

TEST_F(FaultLoadTest, ActionsThatFailOverAndOverLeakNothing)
{
    CFixtureTree tree;
    tree.AddFile("held.txt", 10);
    tree.AddFile("read only.txt", 10);
    tree.AddFile("x.unregistered-type", 10);
    tree.SetAttributes("read only.txt", FILE_ATTRIBUTE_READONLY);
    const auto session = StartWith({{"Directory", tree.Root()}, {"Filter", "*"}, {"SearchText", "x"}});
    const CDialogDriver& dialog = session->Dialog();
    ASSERT_EQ(session->Entries().size(), 3u);
    const std::string heldPath = tree.PathOf("held.txt");
    const UniqueKernelHandle held(CreateFileA(heldPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    // Both reports are held open too, so nothing is ever launched.
    std::vector<UniqueKernelHandle> heldReports;
    for (const char* report : {"report.txt", "find.txt"})
    {
        const std::string path = SettingsFolder() + "\\" + report;
        heldReports.emplace_back(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS, 0, nullptr));
        ASSERT_TRUE(heldReports.back()) << path;
    }
    const auto onDisk = SnapshotTree(tree.Root());
    const long handlesBefore = HandleCountOf(session->Process().Handle());
    ASSERT_GT(handlesBefore, 0);

    for (int round = 0; round < 25; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        // Open only the file whose type is not registered: the others would
        // start the editor.
        const struct
        {
            int button;
            std::vector<int> selected;
        } actions[] = {{Report, {0, 1, 2}}, {TextForSearch, {0, 1, 2}}, {Delete, {0, 1, 2}}, {Open, {2}}};
        for (const auto& action : actions)
        {
            dialog.SelectListItems(Results, action.selected);
            dialog.PostClick(action.button);
            EXPECT_NE(AnswerNextBox(*session, IDOK), "");
        }
    }
    const long handlesAfter = HandleCountOf(session->Process().Handle());
    RecordProperty("handles_before", static_cast<int>(handlesBefore));
    RecordProperty("handles_after", static_cast<int>(handlesAfter));
    EXPECT_LE(handlesAfter, handlesBefore + kHandleSlack);
    EXPECT_EQ(SnapshotTree(tree.Root()), onDisk);
    tree.SetAttributes("read only.txt", FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FaultLoadTest, AHundredStartSearchCloseCycles)
{
    CFixtureTree tree;
    for (const char* file : {"a.txt", "b.txt", "sub\\c.txt"})
        tree.AddFile(file, 1);
    const std::vector<std::string> expected = {"a.txt", "b.txt", "sub\\c.txt"};
    const CStopwatch cycles;
    long long slowestExit = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle)
    {
        const auto& way = kWaysToClose[cycle % std::size(kWaysToClose)];
        SCOPED_TRACE("cycle " + std::to_string(cycle) + ", " + way.name);
        WriteSettings({{"Directory", tree.Root()}, {"Filter", "*"}});
        CSorvaneSession session;
        ASSERT_TRUE(session.WaitForStartupSearch()) << "no search after the start";
        EXPECT_EQ(session.Entries(), expected);
        EXPECT_EQ(session.Status(), FilesFound(expected.size()));
        way.close(session.Dialog());
        const CStopwatch sinceClose;
        ASSERT_TRUE(session.Process().WaitForExit(Milliseconds(30000))) << "still running 30 s after the close";
        slowestExit = std::max(slowestExit, static_cast<long long>(sinceClose.Elapsed().count()));
        EXPECT_EQ(session.Process().ExitCode(), 0u);
    }
    RecordProperty("cycles_ms", static_cast<int>(cycles.Elapsed().count()));
    RecordProperty("slowest_exit_ms", static_cast<int>(slowestExit));
}
} // namespace
