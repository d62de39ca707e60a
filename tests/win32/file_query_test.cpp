// The file query of Report and Text For Search: exactly the file named, its
// size and time as the report gives them.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "actions/win32/FileQuery.h"
#include "support/FileBytes.h"
#include "support/FixtureTree.h"
#include "unit/report_capture.h"
#include "win32/file_times.h"

namespace
{

// The folder holds a single file, and each pattern below would match it if it were expanded, so a
// false answer shows that the name was taken literally.
TEST(QueryFile, AnswersOnlyForTheFileNamedAndNeverThroughAWildcard)
{
    const CFixtureTree folder;
    folder.AddFileBytes("abcde.txt", std::string(100, 'x'));
    const struct
    {
        const char* name;
        bool found;
    } rows[] = {
        {"abcde.txt", true},
        {"ABCDE.TXT", true}, // the file system ignores case
        {"?????.txt", false},
        {"*.txt", false},
        {"abcd?.txt", false},
        {"a*", false},
        {"abcde.tx?", false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Zeroed for each row, so that a size of 100 and a time other than 0 can only come from
        // the query.
        FileFacts facts{0, 0};
        ASSERT_EQ(QueryFile((folder.PathOf(row.name)).c_str(), facts), row.found);
        if (row.found)
        {
            EXPECT_EQ(facts.size, 100u);
            EXPECT_NE(facts.lastWriteTicks, 0u);
        }
    }
}

TEST(QueryFiles, ReportsSizesAndUtcTimesOfRealFiles)
{
    const CFixtureTree folder;
    const std::string small = folder.AddFileBytes("a b.txt", "0123456789");
    const std::string empty = folder.AddFileBytes("empty.txt", "");
    const std::string large = folder.PathOf("large.bin");
    // 5 GiB + 7 = 5368709127 bytes, more than 32 bits hold, so a size that lost its high half
    // would show in the report.
    ASSERT_TRUE(MakeLargeFile(large, 5 * (1ull << 30) + 7));
    ASSERT_TRUE(SetLastWriteTime(small, kJuly5th2023));
    // Seven days and 14 hours after 09:04:03 on 5 July is 23:04:03 on 12 July; an hour is 3600 *
    // 10000000 ticks of 100 ns.
    ASSERT_TRUE(SetLastWriteTime(empty, kJuly5th2023 + 7 * kTicksPerDay + 3600ull * 10000000 * 14));
    ASSERT_TRUE(SetLastWriteTime(large, kJuly5th2023 + 200 * kTicksPerDay));
    const std::string gone = folder.PathOf("gone.txt");

    const std::atomic<bool> stop{false};
    CFilesProgress progress(stop);
    // The missing file counts among the four files begun and in NumFiles but adds nothing to the
    // total: 10 + 5368709127 + 0 = 5368709137.
    const CFilesReport report = QueryFiles({small, gone, large, empty}, progress);
    EXPECT_EQ(progress.FilesBegun(), 4u);
    EXPECT_EQ("*********  Sorvane Report *************\r\n"
              "NumFiles\t4\r\n"
              "TotalSizeBytes\t5368709137\t5120.0 MB\r\n"
              "******************************************\r\n"
              "file\tsize\tDate\tTime\r\n" +
                  small + "\t10\t2023/07/ 5\t09:04:03\r\n" + gone + "\tUnable to access\r\n" + large +
                  "\t5368709127\t2024/01/21\t09:04:03\r\n" + empty + "\t0\t2023/07/12\t23:04:03\r\n",
              CaptureWritten([&report](IReportOutput& output) { report.Write(output); }));
}

} // namespace
