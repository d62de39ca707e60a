// Stop while a search waits for the running one to end (a folder picked or
// files deleted meanwhile): both end, and the dialog is idle.
#include "SorvaneTest.h"

#include "driver/HeldWalk.h"

namespace
{
using namespace SorvaneId;

class StopTest : public SorvaneTest
{
};

TEST_F(StopTest, StopAlsoDropsTheSearchWaitingForTheRunningOne)
{
    struct Row
    {
        const char* name;
        // The folder is set while the walk holds; the search it asks for
        // waits once its second has passed, and is about to wait before.
        bool waitPastTheSecond;
    };
    const Row rows[] = {{"a search waiting", true}, {"a search about to be due", false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CFixtureTree tree;
        const std::vector<std::string> files = AddHeldWalkFiles(tree);
        WriteSettings({{"Directory", tree.Root()}, {"Filter", "*"}});
        const CSorvaneSession session(StartHeldWalkHost(tree.Root()));
        const CHeldWalk held(session.Process().Id());
        ASSERT_TRUE(held.WaitUntilHeld());

        // As the folder picker writes its choice: the folder button stays
        // enabled while a search runs. Every later walk would hold again.
        session.Dialog().SetText(Folder, tree.Root() + "\\");
        if (row.waitPastTheSecond)
        {
            ASSERT_TRUE(session.WaitPastArmedTimers());
        }
        session.Dialog().Click(Stop);
        held.Release();
        ASSERT_TRUE(session.WaitForIdle(Milliseconds(20000))) << "a second search runs";
        EXPECT_LT(session.Entries().size(), files.size());

        session.MarkStatus();
        EXPECT_TRUE(session.WaitPastArmedTimers());
        EXPECT_TRUE(session.StatusMarked()) << "a search started after Stop";
        EXPECT_TRUE(session.IsIdle());
    }
}
} // namespace
