// Deleting real files: the access test, removal failures and the handler.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/win32/DeleteAction.h"
#include "actions/win32/ResultActions.h"
#include "app/ResultSelection.h"
#include "message_box_answerer.h"
#include "result_window.h"
#include "scratch_folder.h"

namespace
{

using Strings = std::vector<std::string>;

// The real file operations, with the user's part recorded instead of asked.
class CConfirmingDeleteOperations : public CFileSystemDeleteOperations
{
public:
    // Always says yes, so deletion goes ahead whenever the question is reached.
    bool Confirm(const char* question) override
    {
        questions.push_back(question);
        return true;
    }
    void ShowProblems(const char* message) override { messages.push_back(message); }

    Strings questions;
    Strings messages;
};

// All four paths are checked before the question is asked. One message names both failing files in
// list order, and even a.txt, which precedes them, is kept.
TEST(DeleteFiles, AReadOnlyOrMissingFileStopsAllDeletion)
{
    const CScratchFolder folder;
    const std::string a = folder.Write("a.txt", "a");
    const std::string readOnly = folder.Write("read only.txt", "b");
    // Only the path is built; the file is never written.
    const std::string gone = folder / "gone.txt";
    const std::string c = folder.Write("c.txt", "c");
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));

    CConfirmingDeleteOperations operations;
    EXPECT_FALSE(DeleteFilesAfterConfirmation({a, readOnly, gone, c}, operations));
    EXPECT_EQ(Strings{}, operations.questions);
    EXPECT_EQ(Strings{"File is locked: " + readOnly + "\nFile is locked: " + gone + "\n"}, operations.messages);
    for (const std::string& path : {a, readOnly, c})
        EXPECT_TRUE(CScratchFolder::Exists(path)) << path;
}

TEST(DeleteFiles, AFileHeldOpenIsReportedAndTheOthersAreDeleted)
{
    const CScratchFolder folder;
    const std::string a = folder.Write("a.txt", "a");
    const std::string held = folder.Write("held.txt", "b");
    const std::string c = folder.Write("c.txt", "c");
    // The share mode leaves out FILE_SHARE_DELETE, so Windows refuses to delete the file while
    // this handle is open. Reading and writing remain shared, and the file passes the access test
    // that would have stopped everything.
    HANDLE holder = CreateFileA(held.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);

    CConfirmingDeleteOperations operations;
    // True means that deletion was carried out, not that each file went: held.txt stays and is
    // named in the message.
    EXPECT_TRUE(DeleteFilesAfterConfirmation({a, held, c}, operations));
    // Released before the checks, so the file is no longer held when the scratch folder goes out
    // of scope.
    CloseHandle(holder);
    EXPECT_EQ(Strings{"Are you sure that you want to permenantly delete 3 files"}, operations.questions);
    EXPECT_EQ(Strings{"Problem deleting: " + held + "\n"}, operations.messages);
    EXPECT_FALSE(CScratchFolder::Exists(a));
    EXPECT_TRUE(CScratchFolder::Exists(held));
    EXPECT_FALSE(CScratchFolder::Exists(c));
}

// The entries belong to the folder that was searched; the folder field may
// already hold another folder with files of the same names.
class DeleteSelectedFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both folders get the same names, so a path built from the wrong one would hit an
        // existing file and the deletion would show.
        for (const CScratchFolder* folder : {&m_searched, &m_retyped})
        {
            folder->MakeFolder("sub");
            folder->Write("x.txt", "x");
            folder->Write("sub\\y.txt", "y");
            folder->Write("z.txt", "z");
        }
        // z.txt is listed but not selected, which shows that unselected entries are left alone.
        m_window.Add({"x.txt", "sub\\y.txt", "z.txt"});
        m_window.Select("x.txt");
        m_window.Select("sub\\y.txt");
        // From here the window names a different folder from the one the tests pass to
        // GetSelectedPaths.
        m_window.SetText(CResultWindow::kFolderEdit, m_retyped.Path());
    }

    bool AllThere(const CScratchFolder& folder) const
    {
        return CScratchFolder::Exists(folder / "x.txt") && CScratchFolder::Exists(folder / "sub\\y.txt") &&
               CScratchFolder::Exists(folder / "z.txt");
    }

    // gtest builds a new fixture for each test, so deletions in one test don't reach the next.
    const CScratchFolder m_searched;
    const CScratchFolder m_retyped;
    const CResultWindow m_window;
};

TEST_F(DeleteSelectedFilesTest, YesDeletesTheSelectedFilesOfTheSearchedFolderOnly)
{
    // Has to exist before DeleteSelectedFiles is called, because the message box it answers opens
    // during that call.
    const CMessageBoxAnswerer answerer(IDYES);
    // The folder is passed in explicitly and the entries are joined to it, whatever the folder
    // field says.
    EXPECT_TRUE(DeleteSelectedFiles(GetSelectedPaths(m_window.List(), m_searched.Path().c_str())));
    EXPECT_EQ(Strings{"Are you sure that you want to permenantly delete 2 files"}, answerer.Texts());
    EXPECT_FALSE(CScratchFolder::Exists(m_searched / "x.txt"));
    EXPECT_FALSE(CScratchFolder::Exists(m_searched / "sub\\y.txt"));
    EXPECT_TRUE(CScratchFolder::Exists(m_searched / "z.txt"));
    EXPECT_TRUE(AllThere(m_retyped));
}

TEST_F(DeleteSelectedFilesTest, NoDeletesNothing)
{
    const CMessageBoxAnswerer answerer(IDNO);
    EXPECT_FALSE(DeleteSelectedFiles(GetSelectedPaths(m_window.List(), m_searched.Path().c_str())));
    // The question is the only box; a refusal isn't followed by a message.
    EXPECT_EQ(1u, answerer.Texts().size());
    EXPECT_TRUE(AllThere(m_searched));
    EXPECT_TRUE(AllThere(m_retyped));
}

TEST_F(DeleteSelectedFilesTest, ALockedFileIsShownAndNothingIsAsked)
{
    // The read-only attribute makes the file fail the access test, as in the first test above.
    ASSERT_TRUE(SetFileAttributesA((m_searched / "sub\\y.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    // Yes is prepared on purpose: had the question come up, x.txt would have been deleted and the
    // last check would fail.
    const CMessageBoxAnswerer answerer(IDYES);
    EXPECT_FALSE(DeleteSelectedFiles(GetSelectedPaths(m_window.List(), m_searched.Path().c_str())));
    EXPECT_EQ(Strings{"File is locked: " + (m_searched / "sub\\y.txt") + "\n"}, answerer.Texts());
    EXPECT_TRUE(AllThere(m_searched));
}

} // namespace
