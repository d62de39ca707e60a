// Faults that must never pass as success: a report that does not fit on the
// disk, and memory that runs out in the middle of a walk or of an action.
// The memory faults are injected into the walk host: the real main dialog,
// whose walk or allocations a test chooses.
#include "ActionsTest.h"

#include "driver/AppProcess.h"
#include "support/FixtureTree.h"
#include "support/ScopeExit.h"
#include "support/UnixMount.h"
#include "support/UnixSide.h"

namespace
{
using namespace SorvaneId;

struct ReportAction
{
    int button;
    const char* report;
};
const ReportAction kReportActions[] = {{Report, "report.txt"}, {TextForSearch, "find.txt"}};

class FullDiskTest : public OpenedReportsTest
{
};

TEST_F(FullDiskTest, AReportThatDoesNotFitIsNamedWithTheReasonRemovedAndNotOpened)
{
    CFixtureTree tree;
    tree.AddFileBytes("a.txt", std::string(5000, 'x'));
    const auto session = StartOn(tree.Root());
    ASSERT_EQ(session->Entries(), Strings{"a.txt"});
    const CUnixMount disk = CUnixMount::SmallDisk(SettingsFolder(), 64 * 1024);
    if (!disk)
        GTEST_SKIP() << "a file system of the test's own needs root under Wine";
    ASSERT_TRUE(disk.Fill());
    Select(*session, {"a.txt"});
    session->Dialog().SetText(SearchText, "x");
    for (const ReportAction& action : kReportActions)
    {
        SCOPED_TRACE(action.report);
        session->Dialog().PostClick(action.button);
        EXPECT_EQ(AnswerNextBox(*session, IDOK),
                  "Unable to write file: " + ReportPath(action.report) + "\n" + DiskFullText());
        EXPECT_FALSE(FileExists(ReportPath(action.report))) << "a short report was left behind";
    }
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
    EXPECT_TRUE(m_recorder.Recordings().empty()) << "a report was opened";
}

class OutOfMemoryTest : public OpenedReportsTest
{
protected:
    // The walk host in currentFolder, walking as walk says, every allocation
    // above largestAllocation bytes failing when given.
    static std::unique_ptr<CSorvaneSession> StartHost(const char* walk, const char* largestAllocation,
                                                      const CFixtureTree& currentFolder)
    {
        SetEnvironmentVariableA("SORVANE_TEST_WALK", walk);
        SetEnvironmentVariableA("SORVANE_TEST_LARGEST_ALLOCATION", largestAllocation);
        const CScopeExit unset([] {
            SetEnvironmentVariableA("SORVANE_TEST_WALK", nullptr);
            SetEnvironmentVariableA("SORVANE_TEST_LARGEST_ALLOCATION", nullptr);
        });
        return std::make_unique<CSorvaneSession>(
            std::make_unique<CAppProcess>(WindowsPathOfUnixPath(SORVANE_WALK_HOST_UNIX_PATH), currentFolder.Root()));
    }

    // The host's message box, captioned with its own name.
    static HWND HostBox(const CSorvaneSession& session)
    {
        return FindMessageBox(session.Process().Id(), "walk_host", session.Dialog().Window());
    }

    // The text of the host's next message box, answered with OK.
    static std::string AnswerHostBox(const CSorvaneSession& session)
    {
        HWND box = nullptr;
        if (!WaitUntil([&] { return (box = HostBox(session)) != nullptr; }, Milliseconds(10000)))
            throw CDriverError("no message box appeared");
        const std::string text = MessageBoxText(box);
        AnswerMessageBox(box, IDOK);
        return text;
    }
};

TEST_F(OutOfMemoryTest, AWalkThatRunsOutEndsWithItsResultsSoFarSaysSoAndTheProgramGoesOn)
{
    const CFixtureTree currentFolder;
    // "deeper", listed after the two files, runs out of memory when opened.
    WriteSettings({{"Directory", currentFolder.Root()}, {"Filter", "*"}});
    const auto session = StartHost("out of memory", nullptr, currentFolder);
    EXPECT_EQ(AnswerHostBox(*session), "Not enough memory to complete the search.");
    ASSERT_TRUE(session->WaitForStartupSearch());
    EXPECT_EQ(session->Entries(), (Strings{"first.txt", "second.txt"}));
    EXPECT_EQ(session->Status(), FilesFound(2));

    session->MarkStatus();
    session->Dialog().SetText(NamePattern, "first*");
    EXPECT_EQ(AnswerHostBox(*session), "Not enough memory to complete the search.");
    ASSERT_TRUE(session->WaitForSearchSinceMark());
    EXPECT_EQ(session->Entries(), Strings{"first.txt"});
    EXPECT_EQ(session->Status(), FilesFound(1));
    ASSERT_TRUE(session->Process().IsRunning());

    // Every enumeration the failed walks opened was closed: the host says so
    // with its exit code.
    kWaysToClose[0].close(session->Dialog());
    ASSERT_TRUE(session->Process().WaitForExit(Milliseconds(10000)));
    EXPECT_EQ(session->Process().ExitCode(), 0u);
}

TEST_F(OutOfMemoryTest, AnActionThatRunsOutSaysSoLeavesNoReportAndTheProgramGoesOn)
{
    CFixtureTree tree;
    tree.AddFileBytes("a.txt", "needle");
    tree.AddFileBytes("b.txt", "");
    WriteSettings({{"Directory", tree.Root()}, {"Filter", "*"}});
    // The first allocations of 16 KiB or more: the text search's piece
    // buffer (asked for without an exception), a report's write buffer.
    const auto session = StartHost("held", "16383", tree);
    ASSERT_TRUE(session->WaitForStartupSearch());
    ASSERT_EQ(session->Entries(), (Strings{"a.txt", "b.txt"}));
    Select(*session, {"a.txt"});
    session->Dialog().SetText(SearchText, "needle");
    const struct
    {
        ReportAction action;
        const char* message;
    } rows[] = {
        {kReportActions[0], "Not enough memory to complete the action."},
        {kReportActions[1], "Not enough memory to search the selected files."},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.action.report);
        session->Dialog().PostClick(row.action.button);
        EXPECT_EQ(AnswerHostBox(*session), row.message);
        EXPECT_FALSE(FileExists(ReportPath(row.action.report)));
    }
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
    EXPECT_EQ(HostBox(*session), nullptr);
    EXPECT_TRUE(m_recorder.Recordings().empty()) << "a report was opened";

    session->MarkStatus();
    session->Dialog().SetText(NamePattern, "b*");
    ASSERT_TRUE(session->WaitForSearchSinceMark());
    EXPECT_EQ(session->Entries(), Strings{"b.txt"});
    EXPECT_TRUE(session->Process().IsRunning());
}
} // namespace
