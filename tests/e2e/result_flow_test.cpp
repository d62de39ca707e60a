// Found entries reach the list while the walk goes on, whatever follows them,
// and the messages that announce them carry nothing that the dialog would
// follow: anyone may post that message number, with any parameters.
#include "SorvaneTest.h"

#include "driver/HeldWalk.h"
#include "driver/HeldWalkNames.h"
#include "driver/SorvaneControls.h"
#include "support/LargeTree.h"

namespace
{
using namespace SorvaneId;

class ResultFlowTest : public SorvaneTest
{
};

// The walk holds after the folder's last name, still inside its listing: a
// match that reaches the list now was handed over before the walk's end.
TEST_F(ResultFlowTest, AMatchIsListedWhileTheWalkStillReadsTheNamesAfterIt)
{
    const std::string folder = std::string(kHoldAfterListing) + " flat";
    CFixtureTree tree;
    tree.AddFile(folder + "\\0 found.txt");
    for (int other = 0; other < 20; ++other)
        tree.AddFile(folder + "\\e" + std::to_string(other) + ".dat");
    WriteSettings({{"Directory", tree.PathOf(folder)}, {"Filter", "*.txt"}});
    const CSorvaneSession session(StartHeldWalkHost(tree.Root()));
    const CHeldWalk held(session.Process().Id());

    ASSERT_TRUE(held.WaitUntilHeld()) << "the search did not read the folder";
    EXPECT_TRUE(WaitUntil([&] { return session.Dialog().ListCount(Results) == 1; }, Milliseconds(30000)))
        << "not listed while the walk is inside the folder";
    EXPECT_TRUE(session.IsSearching());
    EXPECT_EQ(session.Entries(), std::vector<std::string>{"0 found.txt"});
    held.ReleaseAll();
    ASSERT_TRUE(session.WaitForIdle());
    EXPECT_EQ(session.Status(), FilesFound(1));
    EXPECT_EQ(session.Entries(), std::vector<std::string>{"0 found.txt"});
}

// Posts that message number, and its neighbour that once ended searches, with
// parameters that were never pointers of the program.
void PostForeignMessages(HWND dialog)
{
    int local = 0;
    const std::pair<WPARAM, LPARAM> parameters[] = {
        {0, 0}, {1, 0x12345678}, {WPARAM(-1), LPARAM(-1)}, {0, reinterpret_cast<LPARAM>(&local)}, {7, 0x7FFFFFF0}};
    for (UINT message : {WM_APP + 1, WM_APP + 2})
    {
        for (const auto& [wParam, lParam] : parameters)
            PostMessageA(dialog, message, wParam, lParam);
    }
}

TEST_F(ResultFlowTest, MessagesPostedFromOutsideNeitherFreeNorReadAnythingNorEndASearch)
{
    const LargeTree& tree = SharedLargeTree();
    const auto session = StartSearching(tree.root);
    const CDialogDriver& dialog = session->Dialog();
    PostForeignMessages(dialog.Window());
    ASSERT_TRUE(session->WaitForIdle());
    EXPECT_TRUE(session->Process().IsRunning());
    EXPECT_EQ(session->Status(), FilesFound(tree.entries.size()));
    EXPECT_TRUE(session->Entries() == tree.entries) << "not the list of one complete search";

    // And while no search runs: a character posted last shows that the
    // dialog has handled every message before it.
    PostForeignMessages(dialog.Window());
    dialog.PostChars(dialog.Item(SearchText), "x");
    ASSERT_TRUE(WaitUntil([&] { return dialog.Text(SearchText) == "x"; }, Milliseconds(5000)));
    EXPECT_TRUE(session->Process().IsRunning());
    EXPECT_EQ(session->Status(), FilesFound(tree.entries.size()));
    EXPECT_EQ(dialog.ListCount(Results), static_cast<int>(tree.entries.size()));
}
} // namespace
