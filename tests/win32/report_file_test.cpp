// Writing a report beside the settings file and opening it with its
// registered program.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "actions/win32/ReportFile.h"
#include "support/FileBytes.h"
#include "support/FixtureTree.h"
#include "support/Recorder.h"
#include "support/TestFileType.h"

namespace
{

// The path of a settings file in folder.
std::string SettingsIn(const std::string& folder)
{
    return folder + "\\Sorvane.ini";
}

// For the tests that let the writing run to its end; being const, it cannot be set by one test and
// stop another.
const std::atomic<bool> kNoStop{false};

TEST(WriteReport, WritesBesideTheSettingsFileAsWrittenAndOpensIt)
{
    const CFixtureTree settings;
    const std::string settingsPath = SettingsIn(settings.Root());
    const CTestFileType extension("\"" + RecorderProgram() + "\" \"%1\"");
    const CRecorderLog log;
    const std::string name = "report" + extension.Extension();
    // The older file has 36 bytes and the new report 14, so writing over it without emptying it
    // first would leave the old tail behind.
    settings.AddFileBytes(name, "an older, longer report that must go");

    // Binary: the line ends arrive as written, a lone LF too.
    const WrittenReport written = WriteReport(
        settingsPath.c_str(),
        name.c_str(),
        [](IReportOutput& output) { output.Write("first\r\nsecond\n", 14); },
        kNoStop);
    EXPECT_EQ(written.path, settings.PathOf(name));
    EXPECT_EQ(std::nullopt, written.problem);
    EXPECT_FALSE(written.stopped);
    // The fallback text makes a missing file show up as a readable mismatch.
    EXPECT_EQ("first\r\nsecond\n", ReadFileBytes(settings.PathOf(name)).value_or("<missing>"));
    // Opening is a separate step that takes the path WriteReport returned; an empty optional means
    // that there was no problem.
    EXPECT_EQ(std::nullopt, OpenReport(written.path));
    const std::vector<Recording> recordings = log.WaitFor(1);
    ASSERT_EQ(1u, recordings.size());
    EXPECT_EQ("\"" + RecorderProgram() + "\" \"" + (settings.PathOf(name)) + "\"", recordings[0].commandLine);
}

TEST(OpenReport, AReportThatCannotBeOpenedStaysWrittenAndTheReasonIsGiven)
{
    const CFixtureTree settings;
    const CTestFileType unregistered;
    const std::string path = settings.AddFileBytes("report" + unregistered.Extension(), "kept\r\n");
    // The reason comes without the line end that the box for several files puts after each
    // problem.
    EXPECT_EQ("Extension: " + unregistered.Extension() + " is not registered.", OpenReport(path).value_or("<none>"));
    EXPECT_EQ("kept\r\n", ReadFileBytes(path).value_or("<missing>"));
}

TEST(WriteReport, AFileThatCannotBeCreatedIsNamedAndNothingIsWritten)
{
    const CFixtureTree settings;
    // This folder is never created, so creating the report inside it has to fail.
    const std::string settingsPath = SettingsIn(settings.PathOf("missing folder"));
    bool written = false;
    const WrittenReport report = WriteReport(
        settingsPath.c_str(), "report.txt", [&written](IReportOutput&) { written = true; }, kNoStop);
    // The callback must not run at all when there is no file to write to.
    EXPECT_FALSE(written);
    EXPECT_EQ("Unable to create file: " + settings.PathOf("missing folder\\report.txt"),
              report.problem.value_or("<none>"));
}

TEST(WriteReport, StopWhileWritingLeavesNoUnfinishedFile)
{
    const CFixtureTree settings;
    const std::string settingsPath = SettingsIn(settings.Root());
    // An older report of the same name lets the last check show that a stopped run leaves neither
    // the old content nor half of the new.
    settings.AddFileBytes("find.txt", "an older report");
    std::atomic<bool> stop{false};
    bool refused = false;
    const WrittenReport report = WriteReport(
        settingsPath.c_str(),
        "find.txt",
        [&](IReportOutput& output) {
            // The flag changes between two writes of the same callback: the first is made before
            // Stop, the second has to return false.
            output.Write("written before Stop\r\n", 21);
            stop = true;
            refused = !output.Write("after it\r\n", 10);
        },
        stop);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(report.stopped);
    // Being stopped is reported by its own flag and does not count as a problem.
    EXPECT_EQ(std::nullopt, report.problem);
    EXPECT_FALSE(FileExists(settings.PathOf("find.txt")));
}

} // namespace
