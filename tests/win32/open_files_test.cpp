// Open: every selected file goes to the launcher, failures are shown once.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/ResultActions.h"
#include "support/MessageBoxAnswerer.h"
#include "support/Recorder.h"
#include "support/StartedPrograms.h"
#include "support/TestFileType.h"

namespace
{

using Strings = std::vector<std::string>;

// Two files have a registered program and one has none, so a single call has to go on launching
// and still report the failure.
TEST(OpenSelectedFiles, LaunchesEverySelectedFileAndShowsTheFailuresOnce)
{
    // The quotes around %1 keep a path with spaces together as one argument; the folder and both
    // file names contain spaces for that reason.
    const CTestFileType extension("\"" + RecorderProgram() + "\" \"%1\"");
    const CTestFileType unregistered;
    const CRecorderLog log;
    const std::string first = "a file" + extension.Extension();
    const std::string second = "sub dir\\b" + extension.Extension();
    const std::string failing = "c" + unregistered.Extension();
    // The files need not exist: the launcher only reads their extension.
    const std::string folder = "C:\\my folder";

    // It has to be running before the call below, which blocks this thread for as long as its
    // message box is open.
    const CMessageBoxAnswerer answerer;
    OpenSelectedFiles(nullptr, {folder + "\\" + first, folder + "\\" + second, folder + "\\" + failing});
    // The answerer stores a box's text before it clicks the button, so the text is already there
    // when the call returns.
    EXPECT_EQ(Strings{"Extension: " + unregistered.Extension() + " is not registered.\n"}, answerer.Texts());
    // The started programs run on their own, so their records may arrive late and in either order.
    // WaitFor sorts them by command line, which puts "a file" before "sub dir".
    const std::vector<Recording> recordings = log.WaitFor(2);
    ASSERT_EQ(2u, recordings.size());
    const std::string program = "\"" + RecorderProgram() + "\" ";
    EXPECT_EQ(program + "\"" + folder + "\\" + first + "\"", recordings[0].commandLine);
    EXPECT_EQ(program + "\"" + folder + "\\" + second + "\"", recordings[1].commandLine);
    EXPECT_EQ("c:\\", recordings[0].currentDirectory);
}

TEST(OpenSelectedFiles, NothingSelectedLaunchesNothing)
{
    const CTestFileType extension(RecorderProgram() + " %1");
    const CRecorderLog log;
    const CMessageBoxAnswerer answerer;
    OpenSelectedFiles(nullptr, {});
    // A program started by mistake has recorded itself once it has ended.
    ASSERT_TRUE(WaitForStartedProgramsToEnd(GetCurrentProcessId()));
    EXPECT_TRUE(log.Recordings().empty());
    EXPECT_EQ(Strings{}, answerer.Texts());
}

TEST(OpenSelectedFiles, MoreThanFifteenWindowsOrProgramsAreAskedForFirst)
{
    // Unregistered: a launch fails at once, and its problem shows that it ran.
    const CTestFileType unregistered;
    const std::string problem = "Extension: " + unregistered.Extension() + " is not registered.\n";
    // Fifteen launches fail in the first row below, yet its box is expected to hold ten lines: the
    // list of problems is cut off there.
    std::string tenProblems;
    for (int i = 0; i < 10; ++i)
        tenProblems += problem;
    // Builds count paths with different file names. A pattern without %d puts them all in one
    // folder; with "C:\folder %d", file 3 becomes C:\folder 3\f3 plus the extension, so each file
    // has a folder of its own.
    const auto files = [&](int count, const char* folderPattern) {
        Strings paths;
        for (int i = 0; i < count; ++i)
        {
            char folder[32];
            std::snprintf(folder, sizeof folder, folderPattern, i);
            paths.push_back(std::string(folder) + "\\f" + std::to_string(i) + unregistered.Extension());
        }
        return paths;
    };
    // The first two rows sit on either side of the limit: 15 go ahead, 16 ask. The third counts
    // folders, which is why its files must not share one.
    const struct
    {
        const char* name;
        void (*action)(HWND owner, const Strings& paths);
        Strings paths;
        Strings boxes; // answering No
    } rows[] = {
        {"15 files open at once", OpenSelectedFiles, files(15, "C:\\one"), {tenProblems}},
        {"16 files ask first", OpenSelectedFiles, files(16, "C:\\one"), {"Open 16 items?"}},
        {"16 folders ask first", ShowSelectedFilesInFolders, files(16, "C:\\folder %d"), {"Open 16 items?"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new answerer for each row keeps the texts of earlier rows out. IDNO applies only to
        // boxes with a Yes button, so the OK box of the first row is still closed with OK. After a
        // No, a launch that ran anyway would add a second box and fail the comparison.
        const CMessageBoxAnswerer answerer(IDNO);
        row.action(nullptr, row.paths);
        EXPECT_EQ(row.boxes, answerer.Texts());
    }
}

} // namespace
