// Searches restarted and dialogs closed while a search runs, many times over:
// no crash, no hang, never two walks at once.
#include "SorvaneTest.h"

#include "driver/GeneratedTree.h"
#include "driver/HeldWalk.h"
#include "driver/HeldWalkNames.h"
#include "driver/SorvaneControls.h"

#include <algorithm>

namespace
{
using namespace SorvaneId;

constexpr int kCycles = 20;

class StressTest : public SorvaneTest
{
};

// The walk host's walk waits before "hold" until the test lets it go on:
// every request falls due while a walk runs, however fast the machine walks.
TEST_F(StressTest, SearchesRestartedWhileOneRunsNeverWalkTwice)
{
    CFixtureTree tree;
    const std::vector<std::string> files = AddHeldWalkFiles(tree);
    WriteSettings({{"Directory", tree.Root()}, {"Filter", "*"}});
    const CSorvaneSession session(StartHeldWalkHost(tree.Root()));
    const CHeldWalk held(session.Process().Id());
    const CDialogDriver& dialog = session.Dialog();
    int mostListed = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle)
    {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        ASSERT_TRUE(held.WaitUntilHeld()) << "no walk runs: the request before did not start one";
        mostListed = std::max(mostListed, dialog.ListCount(Results));
        // The folder button writes into the disabled folder field while a
        // search runs; the search that this arms falls due during the held
        // walk, before the save that WaitPastArmedTimers awaits.
        dialog.SetText(Folder, cycle % 2 ? tree.Root() : tree.Root() + "\\");
        ASSERT_TRUE(session.WaitPastArmedTimers());
        ASSERT_TRUE(session.IsSearching());
        // The held walk meets its stop at its next entry; the requested one
        // starts and is held in turn.
        held.Release();
    }
    ASSERT_TRUE(held.WaitUntilHeld()) << "the last request started no walk";
    held.ReleaseAll();
    ASSERT_TRUE(session.WaitForSettled());
    mostListed = std::max(mostListed, dialog.ListCount(Results));
    EXPECT_LE(mostListed, static_cast<int>(files.size()));
    EXPECT_EQ(session.Entries(), files) << "not the list of one complete search";
    EXPECT_EQ(session.Status(), FilesFound(files.size()));
}

// Closed while the walk waits at a hold, then let go at once: the walk goes on
// reading and handing over results while the dialog closes. Later cycles
// close later in the walk.
TEST_F(StressTest, ClosingDuringASearchEndsTheProgramPromptly)
{
    constexpr int kHolds = 4;
    CFixtureTree tree;
    std::vector<std::string> holds;
    for (int hold = 0; hold < kHolds; ++hold)
        holds.push_back(kHoldBeforeOpening + std::to_string(hold));
    GenerateFolders(tree.Root(), holds, 100, 5);
    long long slowest = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle)
    {
        const auto& way = kWaysToClose[cycle % std::size(kWaysToClose)];
        SCOPED_TRACE("cycle " + std::to_string(cycle) + ", " + way.name);
        RemoveSettings();
        WriteSettings({{"Directory", tree.Root()}, {"Filter", "*"}});
        const CSorvaneSession session(StartHeldWalkHost(tree.Root()));
        const CHeldWalk held(session.Process().Id());
        for (int passed = 0; passed < cycle % kHolds; ++passed)
        {
            ASSERT_TRUE(held.WaitUntilHeld()) << "the walk did not reach hold " << passed;
            held.Release();
        }
        ASSERT_TRUE(held.WaitUntilHeld()) << "the walk did not reach the hold to close at";
        ASSERT_TRUE(session.IsSearching());
        way.close(session.Dialog());
        held.ReleaseAll();
        const CStopwatch sinceClose;
        ASSERT_TRUE(session.Process().WaitForExit(Milliseconds(30000))) << "still running 30 s after the close";
        slowest = std::max(slowest, static_cast<long long>(sinceClose.Elapsed().count()));
        EXPECT_EQ(session.Process().ExitCode(), 0u) << "not a clean end";
    }
    RecordProperty("slowest_exit_ms", static_cast<int>(slowest));
}
} // namespace
