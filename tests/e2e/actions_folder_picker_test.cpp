// The Browse button: the shell's folder dialog, opened on the folder typed.
#include "ActionsTest.h"
#include "support/ScopeExit.h"

#include "driver/TopWindows.h"

namespace
{
using namespace SorvaneId;

class FolderPickerTest : public ActionsTest
{
protected:
    // The folder dialog, once it shows; throws when none appears.
    static HWND OpenFolderDialog(const CSorvaneSession& session)
    {
        session.Dialog().PostClick(Browse);
        HWND picker = WaitForDialogWindow(session.Process().Id(), "Browse for Folder", Milliseconds(10000));
        if (!picker)
            throw CDriverError("no folder dialog appeared");
        return picker;
    }

    static void Close(HWND picker, int button)
    {
        PostMessageA(GetDlgItem(picker, button), BM_CLICK, 0, 0);
        if (!WaitUntil([picker] { return !IsWindow(picker); }, Milliseconds(10000)))
            throw CDriverError("the folder dialog stayed open");
    }
};

TEST_F(FolderPickerTest, OpensWithItsTitleAndCancelLeavesTheFolderAlone)
{
    CFixtureTree tree;
    tree.AddFile("sub\\a.txt");
    const auto session = StartOn(tree.PathOf("sub"));
    HWND picker = OpenFolderDialog(*session);

    Strings texts;
    for (const auto& child : ChildWindows(picker))
        texts.push_back(child.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Select directory to begin file search."), texts.end())
        << ::testing::PrintToString(texts);

    session->MarkStatus();
    Close(picker, IDCANCEL);
    EXPECT_EQ(session->Dialog().Text(Folder), tree.PathOf("sub"));
    EXPECT_TRUE(NoSearchFollows(*session)) << "no change, so no search";
}

TEST_F(FolderPickerTest, OkChoosesThePreselectedFolderAndASearchFollows)
{
    // Wine's folder dialog does not preselect folders below the temp folder
    // that fixture trees use, so this one goes directly below C:.
    const std::string root = "C:\\sorvane-e2e-picker-" + std::to_string(GetCurrentProcessId());
    const std::string folder = root + "\\sub\\deeper";
    const CScopeExit removed([&] { RemoveTree(root); });
    for (const auto& path : {root, root + "\\sub", folder})
        ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr)) << path;
    WriteFileBytes(folder + "\\a.txt", "a");
    const auto session = StartOn(root);
    // Typed after the start, so that only the edit's text can preselect it.
    session->MarkStatus();
    session->Dialog().SetText(Folder, folder);
    ASSERT_TRUE(session->WaitForSearchSinceMark());
    HWND picker = OpenFolderDialog(*session);

    session->MarkStatus();
    Close(picker, IDOK);
    EXPECT_EQ(session->Dialog().Text(Folder), folder);
    ASSERT_TRUE(session->WaitForSearchSinceMark()) << "the edit reported the change";
    EXPECT_EQ(session->Entries(), Strings{"a.txt"});
}
} // namespace
