// Searches restarted and dialogs closed while a search runs, many times over:
// no crash, no hang, never two walks at once.
#include "SorvaneTest.h"

#include "support/LargeTree.h"
#include "driver/SorvaneControls.h"

#include <algorithm>

namespace
{
using namespace SorvaneId;

constexpr int kCycles = 20;

class StressTest : public SorvaneTest
{
protected:
    void SetUp() override
    {
        SorvaneTest::SetUp();
        m_tree = &SharedLargeTree();
    }

    const LargeTree* m_tree = nullptr;
};

TEST_F(StressTest, SearchesRestartedWhileOneRunsNeverWalkTwice)
{
    const auto session = StartSearching(m_tree->root);
    const CDialogDriver& dialog = session->Dialog();
    const int total = static_cast<int>(m_tree->entries.size());
    int mostListed = 0;
    int overlaps = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle)
    {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        ASSERT_TRUE(WaitUntil([&] { return session->IsSearching(); }, Milliseconds(10000), Milliseconds(10)));
        // Requests at different points of the walk.
        WaitUntil([&] { return dialog.ListCount(Results) >= total * (cycle % 4) / 16; }, Milliseconds(3000),
                  Milliseconds(10));
        // The folder button writes into the disabled folder field while a
        // search runs; the search that this arms falls due a second later,
        // during the running one when that lasts long enough.
        dialog.SetText(Folder, cycle % 2 ? m_tree->root : m_tree->root + "\\");
        const auto restart = session->WaitForListRestart(dialog.ListCount(Results), total);
        ASSERT_TRUE(restart.cleared) << "the requested search did not start";
        mostListed = std::max(mostListed, restart.mostListed);
        overlaps += restart.filledMeanwhile ? 0 : 1;
    }
    ASSERT_TRUE(session->WaitForSettled());
    EXPECT_LE(mostListed, total);
    EXPECT_GE(overlaps, kCycles / 4) << "too few requests fell due during a running search";
    RecordProperty("requests_during_a_search", overlaps);
    const auto entries = session->Entries();
    EXPECT_EQ(entries.size(), m_tree->entries.size());
    EXPECT_TRUE(entries == m_tree->entries) << "not the list of one complete search";
    EXPECT_EQ(session->Status(), FilesFound(m_tree->entries.size()));
}

TEST_F(StressTest, ClosingDuringASearchEndsTheProgramPromptly)
{
    long long slowest = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle)
    {
        const auto& way = kWaysToClose[cycle % std::size(kWaysToClose)];
        SCOPED_TRACE("cycle " + std::to_string(cycle) + ", " + way.name);
        RemoveSettings();
        const auto session = StartSearching(m_tree->root);
        // Later cycles close later in the walk.
        WaitUntil([&] { return session->Dialog().ListCount(Results) >= 1000 * cycle || !session->IsSearching(); },
                  Milliseconds(5000), Milliseconds(10));
        EXPECT_TRUE(session->IsSearching()) << "closed after the search";
        way.close(session->Dialog());
        const CStopwatch sinceClose;
        ASSERT_TRUE(session->Process().WaitForExit(Milliseconds(30000))) << "still running 30 s after the close";
        slowest = std::max(slowest, static_cast<long long>(sinceClose.Elapsed().count()));
        EXPECT_LT(session->Process().ExitCode(), 0xC0000000u) << "ended by an exception";
    }
    RecordProperty("slowest_exit_ms", static_cast<int>(slowest));
}
} // namespace
