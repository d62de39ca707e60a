// Found entries reach the list while the walk goes on, whatever follows them,
// and the messages that announce them carry nothing that the dialog would
// follow: anyone may post that message number, with any parameters.
#include "SorvaneTest.h"

#include "support/LargeTree.h"
#include "driver/SorvaneControls.h"
#include "support/UnixSide.h"
#include "framework/system/UniqueHandle.h"

namespace
{
using namespace SorvaneId;

class ResultFlowTest : public SorvaneTest
{
};

TEST_F(ResultFlowTest, AMatchIsListedWhileTheWalkStillReadsTheNamesAfterIt)
{
    constexpr int kOthers = 50000;
    CFixtureTree tree;
    tree.AddFile("flat\\0 found.txt");
    const auto unixFolder = UnixPathOf(tree.PathOf("flat"));
    // Win32 creates names in a big folder slowly under Wine; Linux does not.
    ASSERT_TRUE(unixFolder && RunUnixScript("cd " + ShellQuoted(*unixFolder) + " && seq -f e%05g.dat 1 " +
                                            std::to_string(kOthers) + " | xargs touch"));
    WriteSettings({{"Directory", tree.PathOf("flat")}, {"Filter", "*.txt"}});
    const CSorvaneSession session;

    bool listedDuringTheWalk = false;
    ASSERT_TRUE(WaitUntil(
        [&] {
            // The list first: a search seen running afterwards was running then.
            const bool listed = session.Dialog().ListCount(Results) == 1;
            listedDuringTheWalk = listedDuringTheWalk || (listed && session.IsSearching());
            return session.Status() == FilesFound(1);
        },
        Milliseconds(60000), Milliseconds(1)));
    EXPECT_TRUE(listedDuringTheWalk) << "listed only with the count at the end";
    EXPECT_EQ(session.Entries(), std::vector<std::string>{"0 found.txt"});
    // The fixture's files go with Linux's speed too.
    RunUnixScript("rm -rf " + ShellQuoted(*unixFolder));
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
