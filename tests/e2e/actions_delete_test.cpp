// Delete: an access test of every selected file, a confirmation, removal,
// one message for the problems, and the list rebuilt a second later.
#include "ActionsTest.h"

#include "framework/system/UniqueHandle.h"

namespace
{
using namespace SorvaneId;

class DeleteTest : public ActionsTest
{
protected:
    // The files of tree that are still there, of those named.
    static Strings Existing(const CFixtureTree& tree, const Strings& names)
    {
        Strings existing;
        for (const auto& name : names)
        {
            if (FileExists(tree.PathOf(name)))
                existing.push_back(name);
        }
        return existing;
    }
};

TEST_F(DeleteTest, YesDeletesTheSelectedFilesAndTheListIsRebuiltASecondLater)
{
    CFixtureTree tree;
    const Strings files = {"a.txt", "b with blanks.txt", "keep.txt", "sub\\c.txt"};
    for (const auto& file : files)
        tree.AddFile(file, 5);
    const auto session = StartOn(tree.Root());
    Select(*session, {"a.txt", "b with blanks.txt", "sub\\c.txt"});

    session->Dialog().PostClick(Delete);
    HWND question = WaitForMessageBox(*session);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(MessageBoxText(question), "Are you sure that you want to permenantly delete 3 files");
    EXPECT_TRUE(HasButton(question, IDYES) && HasButton(question, IDNO));
    AnswerMessageBox(question, IDYES);

    EXPECT_TRUE(WaitUntil([&] { return session->Status() == "3 files deleted"; }, Milliseconds(5000), Milliseconds(5)))
        << session->Status();
    EXPECT_EQ(Existing(tree, files), Strings{"keep.txt"});
    EXPECT_EQ(session->Entries(), files) << "the list is not edited: the new search waits for its timer";

    ASSERT_TRUE(WaitUntilListed(*session, {"keep.txt"}));
    EXPECT_EQ(session->Status(), FilesFound(1));
    EXPECT_TRUE(NoMessageBox(*session));
}

TEST_F(DeleteTest, NoDeletesNothingAndStartsNoSearch)
{
    CFixtureTree tree;
    const Strings files = {"a.txt", "b.txt", "c.txt"};
    for (const auto& file : files)
        tree.AddFile(file);
    const auto session = StartOn(tree.Root());
    Select(*session, {"a.txt", "c.txt"});

    session->Dialog().PostClick(Delete);
    EXPECT_EQ(AnswerNextBox(*session, IDNO), "Are you sure that you want to permenantly delete 2 files");
    EXPECT_TRUE(NoSearchFollows(*session));
    EXPECT_EQ(Existing(tree, files), files);
    EXPECT_EQ(session->Entries(), files);
    EXPECT_EQ(SelectedEntries(*session), (Strings{"a.txt", "c.txt"}));
    EXPECT_TRUE(NoMessageBox(*session));
}

TEST_F(DeleteTest, AReadOnlyFileAmongTheSelectedBlocksEveryDeletion)
{
    CFixtureTree tree;
    Strings files = {"w1.txt", "w2.txt"};
    for (const auto& file : files)
        tree.AddFile(file);
    for (int number = 1; number <= 12; ++number)
    {
        const std::string name = std::string("ro") + (number < 10 ? "0" : "") + std::to_string(number) + ".txt";
        tree.AddFile(name);
        tree.SetAttributes(name, FILE_ATTRIBUTE_READONLY);
        files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    const auto session = StartOn(tree.Root());
    ASSERT_EQ(session->Entries(), files);

    const auto locked = [&](const char* name) { return "File is locked: " + tree.PathOf(name) + "\n"; };
    std::string firstTen;
    for (size_t index = 0; index < 10; ++index)
        firstTen += locked(files[index].c_str());
    const struct
    {
        Strings selection;
        std::string message;
    } rows[] = {
        {{"ro05.txt", "w1.txt", "w2.txt"}, locked("ro05.txt")},
        // Twelve locked files: the first ten in list order.
        {files, firstTen},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE("selected: " + ::testing::PrintToString(row.selection));
        Select(*session, row.selection);
        session->Dialog().PostClick(Delete);
        EXPECT_EQ(AnswerNextBox(*session, IDOK), row.message);
        EXPECT_TRUE(NoMessageBox(*session)) << "no question follows";
        EXPECT_TRUE(NoSearchFollows(*session));
        EXPECT_EQ(Existing(tree, files), files);
    }
}

TEST_F(DeleteTest, AFileHeldOpenByAnotherProgramIsNamedAndTheOthersAreDeleted)
{
    CFixtureTree tree;
    const Strings files = {"a.txt", "held.txt", "keep.txt", "z.txt"};
    for (const auto& file : files)
        tree.AddFile(file, 1);
    const auto session = StartOn(tree.Root());
    Select(*session, {"a.txt", "held.txt", "z.txt"});
    {
        // Shared for reading only, so it cannot be deleted while open.
        const UniqueKernelHandle held(CreateFileA(tree.PathOf("held.txt").c_str(),
                                                  GENERIC_READ,
                                                  FILE_SHARE_READ,
                                                  nullptr,
                                                  OPEN_EXISTING,
                                                  FILE_ATTRIBUTE_NORMAL,
                                                  nullptr));
        ASSERT_TRUE(held);

        session->Dialog().PostClick(Delete);
        EXPECT_EQ(AnswerNextBox(*session, IDYES), "Are you sure that you want to permenantly delete 3 files");
        EXPECT_EQ(AnswerNextBox(*session, IDOK), "Problem deleting: " + tree.PathOf("held.txt") + "\n");
        EXPECT_EQ(Existing(tree, files), (Strings{"held.txt", "keep.txt"}));
    }
    EXPECT_TRUE(WaitUntilListed(*session, {"held.txt", "keep.txt"})) << "the list is rebuilt all the same";
}

// The entries are relative to the folder that was searched. A folder typed
// since (the search it causes waits a second) must not lead Delete to a
// same-named file elsewhere.
TEST_F(DeleteTest, AFolderRetypedAfterTheSearchDeletesOnlyFilesOfTheSearchedFolder)
{
    CFixtureTree searched;
    CFixtureTree retyped;
    const Strings files = {"other.txt", "same.txt", "sub\\same.txt"};
    for (const auto& file : files)
    {
        searched.AddFile(file);
        retyped.AddFile(file);
    }
    const auto session = StartOn(searched.Root());
    Select(*session, {"same.txt", "sub\\same.txt"});

    session->Dialog().SetText(Folder, retyped.Root());
    session->Dialog().PostClick(Delete);
    EXPECT_EQ(AnswerNextBox(*session, IDYES), "Are you sure that you want to permenantly delete 2 files")
        << "the selection was read before the new search emptied the list";

    EXPECT_TRUE(WaitUntil([&] { return Existing(searched, files) == Strings{"other.txt"}; }, Milliseconds(5000)))
        << "still there: " << ::testing::PrintToString(Existing(searched, files));
    EXPECT_EQ(Existing(retyped, files), files);
    EXPECT_TRUE(NoMessageBox(*session));
}
} // namespace
