// Writing a report beside the settings file and opening it with its
// registered program.
#include <windows.h>

#include <gtest/gtest.h>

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

TEST(WriteAndOpenReport, WritesBesideTheSettingsFileAsWrittenAndOpensIt)
{
    const CFixtureTree settings;
    const std::string settingsPath = SettingsIn(settings.Root());
    const CTestFileType extension("\"" + RecorderProgram() + "\" \"%1\"");
    const CRecorderLog log;
    const std::string name = "report" + extension.Extension();
    settings.AddFileBytes(name, "an older, longer report that must go");

    // Binary: the line ends arrive as written, a lone LF too.
    EXPECT_EQ(std::nullopt, WriteAndOpenReport(settingsPath.c_str(), name.c_str(), [](IReportOutput& output) {
                  output.Write("first\r\nsecond\n", 14);
              }));
    EXPECT_EQ("first\r\nsecond\n", ReadFileBytes(settings.PathOf(name)).value_or("<missing>"));
    const std::vector<Recording> recordings = log.WaitFor(1);
    ASSERT_EQ(1u, recordings.size());
    EXPECT_EQ("\"" + RecorderProgram() + "\" \"" + (settings.PathOf(name)) + "\"", recordings[0].commandLine);
}

TEST(WriteAndOpenReport, AReportThatCannotBeOpenedStaysWrittenAndTheReasonIsGiven)
{
    const CFixtureTree settings;
    const std::string settingsPath = SettingsIn(settings.Root());
    const CTestFileType unregistered;
    const std::string name = "report" + unregistered.Extension();
    const std::optional<std::string> problem = WriteAndOpenReport(
        settingsPath.c_str(), name.c_str(), [](IReportOutput& output) { output.Write("kept\r\n", 6); });
    EXPECT_EQ("kept\r\n", ReadFileBytes(settings.PathOf(name)).value_or("<missing>"));
    EXPECT_EQ("Extension: " + unregistered.Extension() + " is not registered.", problem.value_or("<none>"));
}

TEST(WriteAndOpenReport, AFileThatCannotBeCreatedIsNamedAndNothingIsWritten)
{
    const CFixtureTree settings;
    const std::string settingsPath = SettingsIn(settings.PathOf("missing folder"));
    bool written = false;
    const std::optional<std::string> problem =
        WriteAndOpenReport(settingsPath.c_str(), "report.txt", [&written](IReportOutput&) { written = true; });
    EXPECT_FALSE(written);
    EXPECT_EQ("Unable to create file: " + settings.PathOf("missing folder\\report.txt"), problem.value_or("<none>"));
}

} // namespace
