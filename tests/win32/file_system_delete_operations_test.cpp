// Deleting real files: the access test, removal failures and the handler.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/win32/FileSystemDeleteOperations.h"
#include "app/ResultActions.h"
#include "app/SelectedPaths.h"
#include "framework/system/UniqueHandle.h"
#include "support/FileBytes.h"
#include "support/FixtureTree.h"
#include "support/MessageBoxAnswerer.h"
#include "win32/result_window.h"

namespace
{

using Strings = std::vector<std::string>;

// The real file operations, with the user's part recorded instead of asked.
class CConfirmingDeleteOperations : public CFileSystemDeleteOperations
{
public:
    bool Confirm(const char* question) override
    {
        questions.push_back(question);
        return true;
    }
    void ShowProblems(const char* message) override { messages.push_back(message); }

    Strings questions;
    Strings messages;
};

TEST(CFileSystemDeleteOperations, AReadOnlyOrMissingFileStopsAllDeletion)
{
    const CFixtureTree folder;
    const std::string a = folder.AddFileBytes("a.txt", "a");
    const std::string readOnly = folder.AddFileBytes("read only.txt", "b");
    const std::string gone = folder.PathOf("gone.txt");
    const std::string c = folder.AddFileBytes("c.txt", "c");
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));

    CConfirmingDeleteOperations operations;
    EXPECT_FALSE(DeleteFilesAfterConfirmation({a, readOnly, gone, c}, operations));
    EXPECT_EQ(Strings{}, operations.questions);
    EXPECT_EQ(Strings{"File is locked: " + readOnly + "\nFile is locked: " + gone + "\n"}, operations.messages);
    for (const std::string& path : {a, readOnly, c})
        EXPECT_TRUE(FileExists(path)) << path;
}

TEST(CFileSystemDeleteOperations, AFileHeldOpenIsReportedAndTheOthersAreDeleted)
{
    const CFixtureTree folder;
    const std::string a = folder.AddFileBytes("a.txt", "a");
    const std::string held = folder.AddFileBytes("held.txt", "b");
    const std::string c = folder.AddFileBytes("c.txt", "c");
    CConfirmingDeleteOperations operations;
    {
        const UniqueKernelHandle holder(CreateFileA(held.c_str(),
                                                    GENERIC_READ,
                                                    FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                    nullptr,
                                                    OPEN_EXISTING,
                                                    FILE_ATTRIBUTE_NORMAL,
                                                    nullptr));
        ASSERT_TRUE(holder);
        EXPECT_TRUE(DeleteFilesAfterConfirmation({a, held, c}, operations));
    }
    EXPECT_EQ(Strings{"Are you sure that you want to permenantly delete 3 files"}, operations.questions);
    EXPECT_EQ(Strings{"Problem deleting: " + held + "\n"}, operations.messages);
    EXPECT_FALSE(FileExists(a));
    EXPECT_TRUE(FileExists(held));
    EXPECT_FALSE(FileExists(c));
}

// The entries belong to the folder that was searched; the folder field may
// already hold another folder with files of the same names.
class DeleteSelectedFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const CFixtureTree* folder : {&m_searched, &m_retyped})
        {
            folder->AddFolder("sub");
            folder->AddFileBytes("x.txt", "x");
            folder->AddFileBytes("sub\\y.txt", "y");
            folder->AddFileBytes("z.txt", "z");
        }
        m_window.Add({"x.txt", "sub\\y.txt", "z.txt"});
        m_window.Select("x.txt");
        m_window.Select("sub\\y.txt");
        m_window.SetText(CResultWindow::kFolderEdit, m_retyped.Root());
    }

    bool AllThere(const CFixtureTree& folder) const
    {
        return FileExists(folder.PathOf("x.txt")) && FileExists(folder.PathOf("sub\\y.txt")) &&
               FileExists(folder.PathOf("z.txt"));
    }

    const CFixtureTree m_searched;
    const CFixtureTree m_retyped;
    const CResultWindow m_window;
};

TEST_F(DeleteSelectedFilesTest, YesDeletesTheSelectedFilesOfTheSearchedFolderOnly)
{
    const CMessageBoxAnswerer answerer(IDYES);
    EXPECT_TRUE(DeleteSelectedFiles(GetSelectedPaths(m_window.List(), m_searched.Root().c_str())));
    EXPECT_EQ(Strings{"Are you sure that you want to permenantly delete 2 files"}, answerer.Texts());
    EXPECT_FALSE(FileExists(m_searched.PathOf("x.txt")));
    EXPECT_FALSE(FileExists(m_searched.PathOf("sub\\y.txt")));
    EXPECT_TRUE(FileExists(m_searched.PathOf("z.txt")));
    EXPECT_TRUE(AllThere(m_retyped));
}

TEST_F(DeleteSelectedFilesTest, NoDeletesNothing)
{
    const CMessageBoxAnswerer answerer(IDNO);
    EXPECT_FALSE(DeleteSelectedFiles(GetSelectedPaths(m_window.List(), m_searched.Root().c_str())));
    EXPECT_EQ(1u, answerer.Texts().size());
    EXPECT_TRUE(AllThere(m_searched));
    EXPECT_TRUE(AllThere(m_retyped));
}

TEST_F(DeleteSelectedFilesTest, ALockedFileIsShownAndNothingIsAsked)
{
    ASSERT_TRUE(SetFileAttributesA((m_searched.PathOf("sub\\y.txt")).c_str(), FILE_ATTRIBUTE_READONLY));
    const CMessageBoxAnswerer answerer(IDYES);
    EXPECT_FALSE(DeleteSelectedFiles(GetSelectedPaths(m_window.List(), m_searched.Root().c_str())));
    EXPECT_EQ(Strings{"File is locked: " + (m_searched.PathOf("sub\\y.txt")) + "\n"}, answerer.Texts());
    EXPECT_TRUE(AllThere(m_searched));
}

} // namespace
