// The files report on real files, and writing and opening a report beside
// the settings file.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/win32/FilesReportAction.h"
#include "actions/win32/ReportFile.h"
#include "actions/win32/ResultActions.h"
#include "app/ResultSelection.h"
#include "file_times.h"
#include "message_box_answerer.h"
#include "registered_extension.h"
#include "result_window.h"
#include "scratch_folder.h"

namespace
{

using Strings = std::vector<std::string>;

// The path of a settings file in folder.
std::string SettingsIn(const std::string& folder)
{
    // Pure text: neither the folder nor the file has to exist.
    return folder + "\\Sorvane.ini";
}

TEST(QueryFiles, ReportsSizesAndUtcTimesOfRealFiles)
{
    const CScratchFolder folder;
    const std::string small = folder.Write("a b.txt", "0123456789");
    const std::string empty = folder.Write("empty.txt", "");
    const std::string large = folder / "large.bin";
    // 5368709127 bytes, beyond the 32-bit range, so both halves of the size have to reach the
    // report.
    ASSERT_TRUE(MakeLargeFile(large, 5 * (1ull << 30) + 7));
    ASSERT_TRUE(SetLastWriteTime(small, kJuly5th2023));
    // Adds 7 days and 14 hours: 5 July 09:04:03 becomes 12 July 23:04:03.
    ASSERT_TRUE(SetLastWriteTime(empty, kJuly5th2023 + 7 * kTicksPerDay + 3600ull * 10000000 * 14));
    // 200 days later is 21 January 2024, which takes the date across a year's end.
    ASSERT_TRUE(SetLastWriteTime(large, kJuly5th2023 + 200 * kTicksPerDay));
    const std::string gone = folder / "gone.txt";

    const CFilesReport report = QueryFiles({small, gone, large, empty});
    const std::string reportPath = folder / "report.txt";
    {
        // Opened in binary mode, so the report's own CR LF pairs are not expanded again. The block
        // ends before the file is read back, because buffered output may reach the disk only when
        // the file is closed.
        const UniqueStdioFile file = OpenStdioFile(reportPath.c_str(), "wb");
        ASSERT_TRUE(file);
        report.Write(file.get());
    }
    // The total is 10 + 5368709127 + 0 bytes; the missing file is counted in NumFiles only.
    // Divided by 1048576 that is 5120.0 MB.
    EXPECT_EQ("*********  Sorvane Report *************\r\n"
              "NumFiles\t4\r\n"
              "TotalSizeBytes\t5368709137\t5120.0 MB\r\n"
              "******************************************\r\n"
              "file\tsize\tDate\tTime\r\n" +
                  small + "\t10\t2023/07/ 5\t09:04:03\r\n" + gone + "\tUnable to access\r\n" + large +
                  "\t5368709127\t2024/01/21\t09:04:03\r\n" + empty + "\t0\t2023/07/12\t23:04:03\r\n",
              CScratchFolder::Read(reportPath));
}

TEST(WriteAndOpenReport, WritesBesideTheSettingsFileAsWrittenAndOpensIt)
{
    const CScratchFolder settings;
    const std::string settingsPath = SettingsIn(settings.Path());
    // The command registered for the extension starts the recorder with the report's path in place
    // of %1, so opening the report leaves a trace to check.
    const CRegisteredExtension extension("\"" + RecorderProgram() + "\" \"%1\"");
    const CRecorderLog log;
    const std::string name = "report" + extension.Extension();
    // Longer than the new text, so a report written over it without emptying the file first would
    // leave its tail behind.
    settings.Write(name, "an older, longer report that must go");

    // Binary: the line ends arrive as written, a lone LF too.
    WriteAndOpenReport(settingsPath.c_str(), name.c_str(), [](std::FILE* file) { std::fprintf(file, "first\r\nsecond\n"); });
    EXPECT_EQ("first\r\nsecond\n", CScratchFolder::Read(settings / name));
    // The recorder is a process of its own and may still be starting when the call returns, hence
    // the wait. The count is asserted before the first recording is used.
    const std::vector<Recording> recordings = log.WaitFor(1);
    ASSERT_EQ(1u, recordings.size());
    // The quotes around %1 survive the replacement, so a path with spaces arrives as one argument.
    EXPECT_EQ("\"" + RecorderProgram() + "\" \"" + (settings / name) + "\"", recordings[0].commandLine);
}

TEST(WriteAndOpenReport, AReportThatCannotBeOpenedStaysWrittenAndTheReasonIsShown)
{
    const CScratchFolder settings;
    const std::string settingsPath = SettingsIn(settings.Path());
    // Made without a command, so there is no program to open the report with.
    const CRegisteredExtension unregistered;
    const std::string name = "report" + unregistered.Extension();
    const CMessageBoxAnswerer answerer;
    WriteAndOpenReport(settingsPath.c_str(), name.c_str(), [](std::FILE* file) { std::fprintf(file, "kept\r\n"); });
    // The report is written before it is opened, so a failure to open it costs none of its text.
    EXPECT_EQ("kept\r\n", CScratchFolder::Read(settings / name));
    EXPECT_EQ(Strings{"Extension: " + unregistered.Extension() + " is not registered."}, answerer.Texts());
}

TEST(WriteAndOpenReport, AFileThatCannotBeCreatedIsNamedAndNothingIsWritten)
{
    const CScratchFolder settings;
    // The missing folder makes creating the report fail before there is anything to write to.
    const std::string settingsPath = SettingsIn(settings / "missing folder");
    const CMessageBoxAnswerer answerer;
    // Set only by the writing callback; still false afterwards, it proves that the callback was
    // not run without a file.
    bool written = false;
    WriteAndOpenReport(settingsPath.c_str(), "report.txt", [&written](std::FILE*) { written = true; });
    EXPECT_FALSE(written);
    EXPECT_EQ(Strings{"Unable to create file: " + (settings / "missing folder\\report.txt")}, answerer.Texts());
}

TEST(ReportSelectedFiles, QueriesTheSelectionAndNamesAReportThatCannotBeCreated)
{
    const CScratchFolder settings;
    const std::string settingsPath = SettingsIn(settings / "missing folder");
    const CResultWindow window;
    window.Add({"a.txt"});
    window.SelectAll();
    // In place before the call, as the message box holds up this thread until it is closed.
    const CMessageBoxAnswerer answerer;
    ReportSelectedFiles(GetSelectedPaths(window.List(), settings.Path().c_str()), settingsPath.c_str());
    // The selected "a.txt" does not exist either, yet the only message names the report: a file
    // that cannot be queried is no reason for a box.
    EXPECT_EQ(Strings{"Unable to create file: " + (settings / "missing folder\\report.txt")}, answerer.Texts());
}

} // namespace
