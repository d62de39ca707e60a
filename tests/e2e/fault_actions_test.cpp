// The actions on files that changed after the search listed them, and on a
// report file that another program holds open: what the reports say, which
// messages appear, and that nothing else on disk changes.
#include "ActionsTest.h"

#include "driver/TreeSnapshot.h"
#include "framework/system/UniqueHandle.h"
#include "support/FixtureTree.h"

namespace
{
using namespace SorvaneId;

// Another program holding a file open, with the sharing it allows.
class CHeldFile
{
public:
    CHeldFile(const std::string& path, DWORD share)
        : m_file(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING, 0, nullptr))
    {
        if (!m_file)
            throw CDriverError("cannot hold " + path + " open");
    }

private:
    UniqueKernelHandle m_file;
};

// The reports open in the recorder, which shows whether they were opened.
class FaultActionsTest : public OpenedReportsTest
{
protected:
    // Starts Sorvane on the tree once the search has listed exactly these files.
    std::unique_ptr<CSorvaneSession> StartOnTree(const Strings& expected) const
    {
        auto session = StartOn(m_tree.Root());
        if (session->Entries() != expected)
            throw CDriverError("the search did not list the fixture");
        return session;
    }

    void Write(const std::string& name, const std::string& bytes, const SYSTEMTIME& lastWrite) const
    {
        WriteFileBytes(m_tree.PathOf(name), bytes);
        m_tree.SetLastWriteTime(name, lastWrite);
    }

    CFixtureTree m_tree;
};

TEST_F(FaultActionsTest, FilesRemovedEmptiedGrownOrLockedAfterTheSearch)
{
    const SYSTEMTIME july5 = MakeTime(2023, 7, 5, 9, 4, 3);
    const SYSTEMTIME dec24 = MakeTime(2024, 12, 24, 18, 30, 0);
    Write("emptied.txt", std::string(100, 'x') + "needle", july5);
    Write("gone.txt", "needle", july5);
    Write("grown.txt", "0123456789", july5);
    Write("kept.txt", "needle", july5);
    Write("locked.txt", "needle in a locked file", july5);
    const Strings names = {"emptied.txt", "gone.txt", "grown.txt", "kept.txt", "locked.txt"};
    const auto session = StartOnTree(names);
    const CDialogDriver& dialog = session->Dialog();
    Select(*session, names);

    ASSERT_TRUE(DeleteFileA(m_tree.PathOf("gone.txt").c_str()));
    Write("emptied.txt", "", dec24);
    Write("grown.txt", std::string(4994, '.') + "needle", dec24);
    const CHeldFile locked(m_tree.PathOf("locked.txt"), 0);
    const auto onDisk = SnapshotTree(m_tree.Root());
    const std::string root = m_tree.Root() + "\\";

    RunAction(*session, Report);
    EXPECT_EQ(ReadFileBytes(ReportPath("report.txt")),
              "*********  Sorvane Report *************\r\n"
              "NumFiles\t5\r\n"
              "TotalSizeBytes\t5029\t\r\n"
              "******************************************\r\n"
              "file\tsize\tDate\tTime\r\n" +
                  root + "emptied.txt\t0\t2024/12/24\t18:30:00\r\n" + root + "gone.txt\tUnable to access\r\n" + root +
                  "grown.txt\t5000\t2024/12/24\t18:30:00\r\n" + root + "kept.txt\t6\t2023/07/ 5\t09:04:03\r\n" + root +
                  "locked.txt\t23\t2023/07/ 5\t09:04:03\r\n");

    dialog.SetText(SearchText, "needle");
    RunAction(*session, TextForSearch);
    EXPECT_EQ(ReadFileBytes(ReportPath("find.txt")),
              "*********  Find Text Report **************\r\n"
              "search_text=\"needle\"\r\n"
              "File\tStatus\r\n" +
                  root + "gone.txt\tUnable to access\r\n" + root + "grown.txt\tText found.\r\n" + root +
                  "kept.txt\tText found.\r\n" + root + "locked.txt\tProblem opening file.\r\n");
    EXPECT_EQ(m_recorder.WaitFor(2), (std::vector<Recording>{OpenedReport("find.txt"), OpenedReport("report.txt")}));
    EXPECT_EQ(SnapshotTree(m_tree.Root()), onDisk) << "the reports changed the files";

    // The access test fails for the removed file: nothing at all is deleted.
    dialog.PostClick(Delete);
    EXPECT_EQ(AnswerNextBox(*session, IDOK), "File is locked: " + root + "gone.txt\n");
    EXPECT_EQ(SnapshotTree(m_tree.Root()), onDisk);

    // Without it, the others go but the locked one, and the list is rebuilt.
    Select(*session, {"emptied.txt", "grown.txt", "kept.txt", "locked.txt"});
    dialog.PostClick(Delete);
    EXPECT_EQ(AnswerNextBox(*session, IDYES), "Are you sure that you want to permenantly delete 4 files");
    EXPECT_EQ(AnswerNextBox(*session, IDOK), "Problem deleting: " + root + "locked.txt\n");
    EXPECT_TRUE(WaitUntil([&] { return session->Entries() == Strings{"locked.txt"}; }, Milliseconds(10000)));
    // locked.txt sorts last: it alone is left, unchanged.
    EXPECT_EQ(SnapshotTree(m_tree.Root()), Strings{onDisk.back()});
    EXPECT_EQ(session->Status(), FilesFound(1));
}

TEST_F(FaultActionsTest, AReportFileHeldOpenWithoutSharingIsLeftAsItWas)
{
    Write("a.txt", "needle", MakeTime(2023, 7, 5));
    const auto session = StartOnTree({"a.txt"});
    const CDialogDriver& dialog = session->Dialog();
    dialog.SetText(SearchText, "needle");
    Select(*session, {"a.txt"});
    const auto onDisk = SnapshotTree(m_tree.Root());

    const struct
    {
        int button;
        const char* report;
    } rows[] = {{Report, "report.txt"}, {TextForSearch, "find.txt"}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.report);
        const std::string path = ReportPath(row.report);
        const std::string older = "an older report\r\nthat must stay\r\n";
        WriteFileBytes(path, older);
        {
            const CHeldFile held(path, 0);
            dialog.PostClick(row.button);
            EXPECT_EQ(AnswerNextBox(*session, IDOK), "Unable to create file: " + path);
        }
        EXPECT_EQ(ReadFileBytes(path), older);
    }
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
    EXPECT_TRUE(m_recorder.Recordings().empty()) << "a report was opened";
    EXPECT_EQ(SnapshotTree(m_tree.Root()), onDisk);
}
} // namespace
