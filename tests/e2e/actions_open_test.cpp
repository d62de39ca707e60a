// Open: every selected file is started with the program registered for its
// extension, in the current directory "c:\", and failed launches are shown
// once, after the last file.
#include "ActionsTest.h"

namespace
{
using namespace SorvaneId;

class OpenTest : public ActionsTest
{
protected:
    CRecorderLog m_recorder;
};

TEST_F(OpenTest, StartsTheRegisteredProgramWithThePathAsOneArgument)
{
    const CTestFileType quoted(CTestFileType::UniqueExtension(), "\"" + RecorderProgram() + "\" \"%1\"");
    const CTestFileType unquoted(CTestFileType::UniqueExtension(), "\"" + RecorderProgram() + "\" %1");
    CFixtureTree tree;
    const std::string a = "my documents\\a file" + quoted.Extension();
    const std::string b = "b  two blanks" + unquoted.Extension();
    const std::string c = "c" + quoted.Extension();
    for (const auto& file : {a, b, c})
        tree.AddFile(file);
    // A folder ending in a backslash gets no second one in the paths.
    const auto session = StartOn(tree.PathOf(""));
    Select(*session, {a, b});

    session->Dialog().Click(Open);
    // Sorted by command line, as the recordings are.
    EXPECT_EQ(m_recorder.WaitFor(2), (std::vector<Recording>{Opened(tree.PathOf(b)), Opened(tree.PathOf(a))}));
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
    EXPECT_EQ(m_recorder.Recordings().size(), 2u) << "c was not selected";
}

TEST_F(OpenTest, FilesStartInListOrderAndFailedLaunchesShowOneMessageAfterTheLast)
{
    const CTestFileType registered(CTestFileType::UniqueExtension(), "\"" + RecorderProgram() + "\" \"%1\"");
    const CTestFileType missingProgram(CTestFileType::UniqueExtension(), "\"C:\\no such folder\\app.exe\" %1");
    const std::string unregistered1 = CTestFileType::UniqueExtension();
    const std::string unregistered2 = CTestFileType::UniqueExtension();
    CFixtureTree tree;
    const Strings files = {"1" + unregistered2,
                           "2" + registered.Extension(),
                           "3" + missingProgram.Extension(),
                           "4" + registered.Extension(),
                           "5" + unregistered1};
    for (const auto& file : files)
        tree.AddFile(file);
    const auto session = StartOn(tree.Root());
    // Chosen in another order than the list's.
    Select(*session, {files[4], files[0], files[3], files[2], files[1]});

    // The recorders run side by side and cannot tell their order; the
    // message's lines follow the order of the launches.
    session->Dialog().PostClick(Open);
    EXPECT_EQ(AnswerNextBox(*session, IDOK),
              "Extension: " + unregistered2 + " is not registered.\n" + "Unable to start the program for: " +
                  tree.PathOf(files[2]) + "\n" + "Extension: " + unregistered1 + " is not registered.\n");
    EXPECT_TRUE(NoMessageBox(*session)) << "one message for all";
    EXPECT_EQ(m_recorder.WaitFor(2),
              (std::vector<Recording>{Opened(tree.PathOf(files[1])), Opened(tree.PathOf(files[3]))}));
}
TEST_F(OpenTest, MoreThanFifteenFilesAreOpenedOnlyAfterAQuestion)
{
    const CTestFileType registered(CTestFileType::UniqueExtension(), "\"" + RecorderProgram() + "\" \"%1\"");
    CFixtureTree tree;
    Strings files;
    for (int number = 10; number < 26; ++number)
    {
        files.push_back("f" + std::to_string(number) + registered.Extension());
        tree.AddFile(files.back());
    }
    const auto session = StartOn(tree.Root());
    Select(*session, files);

    session->Dialog().PostClick(Open);
    EXPECT_EQ(AnswerNextBox(*session, IDNO), "Open 16 items?");
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
    EXPECT_TRUE(m_recorder.Recordings().empty());

    session->Dialog().PostClick(Open);
    EXPECT_EQ(AnswerNextBox(*session, IDYES), "Open 16 items?");
    std::vector<Recording> expected;
    for (const auto& file : files)
        expected.push_back(Opened(tree.PathOf(file)));
    EXPECT_EQ(m_recorder.WaitFor(expected.size()), SortedByCommandLine(expected));
}
} // namespace
