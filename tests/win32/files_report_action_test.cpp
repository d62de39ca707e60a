// The files report on real files, from the selection to the report file.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/win32/FileQuery.h"
#include "app/ResultActions.h"
#include "app/SelectedPaths.h"
#include "support/FileBytes.h"
#include "support/FixtureTree.h"
#include "support/MessageBoxAnswerer.h"
#include "unit/report_capture.h"
#include "win32/file_times.h"
#include "win32/result_window.h"

namespace
{

using Strings = std::vector<std::string>;

// The path of a settings file in folder.
std::string SettingsIn(const std::string& folder)
{
    // Only joins the text, so the folder need not exist; the last test relies on that.
    return folder + "\\Sorvane.ini";
}

TEST(QueryFiles, ReportsSizesAndUtcTimesOfRealFiles)
{
    const CFixtureTree folder;
    const std::string small = folder.AddFileBytes("a b.txt", "0123456789");
    const std::string empty = folder.AddFileBytes("empty.txt", "");
    const std::string large = folder.PathOf("large.bin");
    // The length needs more than 32 bits: 5 * 2^30 + 7 = 5368709127.
    ASSERT_TRUE(MakeLargeFile(large, 5 * (1ull << 30) + 7));
    ASSERT_TRUE(SetLastWriteTime(small, kJuly5th2023));
    // 14 hours after 09:04:03 is 23:04:03 on the same day, so with the seven days the report shows
    // 12 July.
    ASSERT_TRUE(SetLastWriteTime(empty, kJuly5th2023 + 7 * kTicksPerDay + 3600ull * 10000000 * 14));
    // 200 days from 5 July 2023 lead past the end of the year to 21 January 2024.
    ASSERT_TRUE(SetLastWriteTime(large, kJuly5th2023 + 200 * kTicksPerDay));
    const std::string gone = folder.PathOf("gone.txt");

    // The missing file stands between the others to show that it gets a line in its place and does
    // not end the query. It counts in NumFiles but not in the total size.
    const CFilesReport report = QueryFiles({small, gone, large, empty});
    EXPECT_EQ("*********  Sorvane Report *************\r\n"
              "NumFiles\t4\r\n"
              "TotalSizeBytes\t5368709137\t5120.0 MB\r\n"
              "******************************************\r\n"
              "file\tsize\tDate\tTime\r\n" +
                  small + "\t10\t2023/07/ 5\t09:04:03\r\n" + gone + "\tUnable to access\r\n" + large +
                  "\t5368709127\t2024/01/21\t09:04:03\r\n" + empty + "\t0\t2023/07/12\t23:04:03\r\n",
              CaptureWritten([&report](IReportOutput& output) { report.Write(output); }));
}

TEST(ReportSelectedFiles, QueriesTheSelectionAndNamesAReportThatCannotBeCreated)
{
    const CFixtureTree settings;
    // The report goes beside the settings file, and this folder is never created, so opening the
    // report for writing must fail.
    const std::string settingsPath = SettingsIn(settings.PathOf("missing folder"));
    const CResultWindow window;
    window.Add({"a.txt"});
    window.SelectAll();
    // Has to exist before the call below, which shows its message box and returns only once that
    // is closed.
    const CMessageBoxAnswerer answerer;
    ReportSelectedFiles(GetSelectedPaths(window.List(), settings.Root().c_str()), settingsPath.c_str());
    // The list is compared as a whole: exactly one box, about the report and not about "a.txt",
    // which was never created either.
    EXPECT_EQ(Strings{"Unable to create file: " + (settings.PathOf("missing folder\\report.txt"))}, answerer.Texts());
}

} // namespace
