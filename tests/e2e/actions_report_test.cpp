// Report: the exact "report.txt" beside the settings file, opened with the
// application registered for ".txt".
#include "ActionsTest.h"

namespace
{
using namespace SorvaneId;

// Both tests compare the bytes of report.txt and then ask the recorder which launches followed:
// one per report in the first test, none in the second, where the registered program does not
// exist.
class ReportTest : public OpenedReportsTest
{
};

TEST_F(ReportTest, WritesSizesAndUtcTimesOfTheSelectedFilesAndOpensTheReport)
{
    CFixtureTree tree;
    // The sizes lie at the edges of the total: nothing, 204800 bytes with a single byte to add to
    // it, exactly 1 MB, and 4294967296 + 5, which a 32-bit sum would cut down to 5.
    const struct
    {
        const char* name;
        std::uint64_t size;
        SYSTEMTIME lastWrite; // UTC
    } files[] = {
        {"a empty.txt", 0, MakeTime(2023, 7, 5, 9, 4, 3)},
        {"b 204800.bin", 204800, MakeTime(2021, 12, 31, 23, 59, 59)},
        {"c one.bin", 1, MakeTime(2000, 1, 1)},
        {"d mib.bin", 1048576, MakeTime(2024, 2, 29, 12, 30, 45)},
        {"e huge.bin", (std::uint64_t{1} << 32) + 5, MakeTime(2019, 10, 9, 8, 7, 6)}, // sparse
        {"sub dir\\f gone.txt", 10, MakeTime(2022, 1, 1)},
    };
    for (const auto& file : files)
    {
        tree.AddFile(file.name, file.size);
        tree.SetLastWriteTime(file.name, file.lastWrite);
    }
    const std::string root = tree.Root() + "\\";
    const auto session = StartOn(tree.Root());
    ASSERT_EQ(session->Entries().size(), std::size(files));
    // Deleted only after the search has listed it, so the entry can still be selected while its
    // file is gone. The report then counts it in NumFiles but adds nothing for it to the total.
    DeleteFileIfThere(tree.PathOf("sub dir\\f gone.txt"));

    // The total is passed with its tab, since the megabyte part can be empty: 204800 bytes give
    // only the number and a tab, while 204801 bytes add "0.2 MB" (204801 / 1048576 = 0.195).
    const auto report = [](const char* numFiles, const char* total, const Strings& fileLines) {
        Strings lines = {"*********  Sorvane Report *************",
                         std::string("NumFiles\t") + numFiles,
                         std::string("TotalSizeBytes\t") + total,
                         "******************************************",
                         "file\tsize\tDate\tTime"};
        lines.insert(lines.end(), fileLines.begin(), fileLines.end());
        return TextFileLines(lines);
    };
    // Months and times are padded with zeros but days with a blank, so 5 July 2023 is expected as
    // "2023/07/ 5".
    const struct
    {
        Strings selection;
        std::string report;
    } rows[] = {
        {{"a empty.txt", "e huge.bin", "sub dir\\f gone.txt"},
         report("3",
                "4294967301\t4096.0 MB",
                {root + "a empty.txt\t0\t2023/07/ 5\t09:04:03",
                 root + "e huge.bin\t4294967301\t2019/10/ 9\t08:07:06",
                 root + "sub dir\\f gone.txt\tUnable to access"})},
        {{"a empty.txt", "b 204800.bin"},
         report("2",
                "204800\t",
                {root + "a empty.txt\t0\t2023/07/ 5\t09:04:03", root + "b 204800.bin\t204800\t2021/12/31\t23:59:59"})},
        {{"b 204800.bin", "c one.bin"},
         report("2",
                "204801\t0.2 MB",
                {root + "b 204800.bin\t204800\t2021/12/31\t23:59:59", root + "c one.bin\t1\t2000/01/ 1\t00:00:00"})},
        {{"d mib.bin"}, report("1", "1048576\t1.0 MB", {root + "d mib.bin\t1048576\t2024/02/29\t12:30:45"})},
    };
    // Grows by one launch per row and is not cleared, because the recorder keeps the launches of
    // earlier rows: the third row waits for three equal recordings.
    std::vector<Recording> opened;
    for (const auto& row : rows)
    {
        SCOPED_TRACE("selected: " + ::testing::PrintToString(row.selection));
        Select(*session, row.selection);
        RunAction(*session, Report);
        // A shorter report after a longer one shows the file replaced, not appended to.
        EXPECT_EQ(ReadFileBytes(ReportPath("report.txt")), row.report);
        opened.push_back(OpenedReport("report.txt"));
        EXPECT_EQ(m_recorder.WaitFor(opened.size()), opened);
    }
    // The expectations above build the path with ReportPath, so this literal pins the folder that
    // the helper yields.
    EXPECT_EQ(ReportPath("report.txt"), "C:\\users\\Public\\Documents\\Sorvane\\report.txt");
}

// A report that cannot be opened stays written, and the launcher's reason shows.
TEST_F(ReportTest, AReportThatCannotBeOpenedIsWrittenAndTheReasonShown)
{
    const CTestFileType missingProgram(".txt", "\"C:\\no such folder\\editor.exe\" \"%1\"");
    CFixtureTree tree;
    tree.AddFile("a.txt", 3);
    tree.SetLastWriteTime("a.txt", MakeTime(2020, 2, 3, 4, 5, 6));
    const auto session = StartOn(tree.Root());
    Select(*session, {"a.txt"});

    // Posted rather than run through RunAction, because this action ends in a box that the test
    // itself has to answer.
    session->Dialog().PostClick(Report);
    // Unlike the lines that Open collects into one message, this text ends without a line break.
    EXPECT_EQ(AnswerNextBox(*session, IDOK), "Unable to start the program for: " + ReportPath("report.txt"));
    EXPECT_EQ(ReadFileBytes(ReportPath("report.txt")),
              TextFileLines({"*********  Sorvane Report *************",
                             "NumFiles\t1",
                             "TotalSizeBytes\t3\t",
                             "******************************************",
                             "file\tsize\tDate\tTime",
                             tree.PathOf("a.txt") + "\t3\t2020/02/ 3\t04:05:06"}));
    EXPECT_EQ(m_recorder.Recordings(), std::vector<Recording>{});
}
} // namespace
