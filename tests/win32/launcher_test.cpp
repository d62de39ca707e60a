// The registry lookup and the launch of the associated application, against
// test extensions registered in the prefix and the recorder program.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "shell/win32/AssociatedApp.h"
#include "support/FileBytes.h"
#include "support/FixtureTree.h"
#include "support/Recorder.h"
#include "support/ScopeExit.h"
#include "support/TestFileType.h"

namespace
{

std::string Replace(std::string text, const std::string& find, const std::string& by)
{
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + by.size()))
        text.replace(at, find.size(), by);
    return text;
}

TEST(LookUpOpenCommand, RegistryLayouts)
{
    using Setup = std::function<void(const CTestFileType&)>;
    const std::string problem = "Problem looking up information for extension: {ext} Windows registry may be corrupt.";
    const auto registered = [](const char* commandTemplate) -> Setup {
        return [commandTemplate](const CTestFileType& e) {
            CTestFileType::SetDefault(e.Extension(), e.ProgId());
            CTestFileType::SetDefault(e.ProgId() + "\\shell\\open\\command", commandTemplate);
        };
    };
    const std::string template127 = "app.exe " + std::string(119, 'x');
    const std::string template128 = template127 + "x";
    struct Row
    {
        const char* name;
        Setup setup;
        bool withDot;
        int result;
        std::string message; // {ext}: the extension with its dot
        std::string command;
        size_t progIdLength = 0;
    };
    const Row rows[] = {
        {"registered", registered("tool.exe \"%1\""), true, 1, "", "tool.exe \"%1\""},
        {"registered, asked without the dot", registered("tool.exe %1"), false, 1, "", "tool.exe %1"},
        {"template of 127 characters", registered(template127.c_str()), true, 1, "", template127},
        {"not registered", [](const CTestFileType&) {}, true, 0, "Extension: {ext} is not registered.", ""},
        {"not registered, asked without the dot", [](const CTestFileType&) {}, false, 0,
         "Extension: {ext} is not registered.", ""},
        {"no program identifier key",
         [](const CTestFileType& e) { CTestFileType::SetDefault(e.Extension(), e.ProgId()); }, true, 0, problem,
         ""},
        {"no shell key",
         [](const CTestFileType& e) {
             CTestFileType::SetDefault(e.Extension(), e.ProgId());
             CTestFileType::SetDefault(e.ProgId(), "A test file");
         },
         true, 0, problem, ""},
        {"no open action",
         [](const CTestFileType& e) {
             CTestFileType::SetDefault(e.Extension(), e.ProgId());
             CTestFileType::SetDefault(e.ProgId() + "\\shell\\edit\\command", "editor.exe %1");
         },
         true, 0, "Extension: {ext} is registered.  But does not have action: open", ""},
        {"no command key",
         [](const CTestFileType& e) {
             CTestFileType::SetDefault(e.Extension(), e.ProgId());
             CTestFileType::SetDefault(e.ProgId() + "\\shell\\open", nullptr);
         },
         true, 0, problem, ""},
        {"template of 128 characters", registered(template128.c_str()), true, 0, problem, ""},
        // Either would make the quoted path the program: the file itself would run.
        {"no command value", registered(nullptr), true, 0, problem, ""},
        {"template of blanks and tabs", registered(" \t  "), true, 0, problem, ""},
        {"program identifier of 63 characters", registered("tool.exe %1"), true, 1, "", "tool.exe %1", 63},
        {"program identifier of 64 characters", registered("tool.exe %1"), true, 0, problem, "", 64},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const CTestFileType extension(row.progIdLength);
        row.setup(extension);
        const std::string asked = row.withDot ? extension.Extension() : extension.Extension().substr(1);
        CTextBuffer command("before");
        CTextBuffer message("earlier message");
        EXPECT_EQ(row.result, LookUpOpenCommand(asked.c_str(), command, message));
        if (row.result == 1)
        {
            EXPECT_EQ(row.command, command.Text());
            EXPECT_STREQ("earlier message", message.Text());
        }
        else
        {
            EXPECT_STREQ("before", command.Text());
            EXPECT_EQ(Replace(row.message, "{ext}", extension.Extension()), message.Text());
        }
    }
}

// A command value that is not a string fills its buffer without a
// terminator; the text taken from it must still end inside the buffer.
TEST(LookUpOpenCommand, ACommandValueThatIsNotAStringEndsInsideItsBuffer)
{
    const CTestFileType extension;
    CTestFileType::SetDefault(extension.Extension(), extension.ProgId());
    const std::string binary(128, 'b');
    CTestFileType::SetDefault(extension.ProgId() + "\\shell\\open\\command", binary.c_str(),
                              static_cast<DWORD>(binary.size()), REG_BINARY);
    CTextBuffer command;
    CTextBuffer message;
    EXPECT_TRUE(LookUpOpenCommand(extension.Extension().c_str(), command, message)) << message.Text();
    EXPECT_EQ(std::string(127, 'b'), command.Text());
}

class LaunchAssociatedAppTest : public ::testing::Test
{
protected:
    CRecorderLog m_log;
};

TEST_F(LaunchAssociatedAppTest, StartsTheProgramWithTheQuotedPathInC)
{
    struct Row
    {
        const char* name;
        std::string commandTemplate;
        std::string path;
        std::string expectedArguments; // what follows the program
    };
    const std::string recorder = RecorderProgram();
    const CTestFileType quoted("\"" + recorder + "\" \"%1\"");
    const CTestFileType unquoted(recorder + " %1");
    const CTestFileType noPlaceholder(recorder + " /view");
    const Row rows[] = {
        {"quoted %1, blanks in the path", "\"" + recorder + "\" ", "C:\\my docs\\a file" + quoted.Extension(),
         "\"C:\\my docs\\a file" + quoted.Extension() + "\""},
        {"unquoted %1, slashes and doubled separators", recorder + " ",
         "C:/my docs//sub\\\\a file" + unquoted.Extension(), "\"C:\\my docs\\\\sub\\a file" + unquoted.Extension() + "\""},
        {"network path", recorder + " ", "\\\\server\\share\\a" + unquoted.Extension(),
         "\"\\\\server\\share\\a" + unquoted.Extension() + "\""},
        {"a name holding the system root", "\"" + recorder + "\" ",
         "C:\\%SystemRoot%\\b" + quoted.Extension(), "\"C:\\%SystemRoot%\\b" + quoted.Extension() + "\""},
        {"no %1 in the template", recorder + " /view ", "C:\\c" + noPlaceholder.Extension(),
         "\"C:\\c" + noPlaceholder.Extension() + "\""},
    };
    std::vector<std::string> expected;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CTextBuffer message;
        EXPECT_TRUE(LaunchAssociatedApp(row.path.c_str(), &message)) << message.Text();
        expected.push_back(row.commandTemplate + row.expectedArguments);
    }
    std::sort(expected.begin(), expected.end());
    const std::vector<Recording> recordings = m_log.WaitFor(expected.size());
    ASSERT_EQ(expected.size(), recordings.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(expected[i], recordings[i].commandLine);
        EXPECT_EQ("c:\\", recordings[i].currentDirectory);
    }
}

TEST_F(LaunchAssociatedAppTest, FillsTheSystemRootOfTheTemplate)
{
    char systemDirectory[MAX_PATH] = "";
    GetSystemDirectoryA(systemDirectory, MAX_PATH);
    std::string root = systemDirectory;
    root.erase(root.find_last_of('\\') + 1);
    const std::string name = "sorvane_recorder_" + std::to_string(GetCurrentProcessId()) + ".exe";
    ASSERT_TRUE(CopyFileA(RecorderProgram().c_str(), (root + name).c_str(), FALSE));
    // The copy can be deleted once the recorder started from it has ended.
    const CScopeExit removeCopy([&] {
        WaitUntil([&] { return DeleteFileA((root + name).c_str()) != FALSE; }, Milliseconds(5000), Milliseconds(50));
    });

    const CTestFileType extension("%SystemRoot%\\" + name + " %1");
    const std::string path = "C:\\data\\x" + extension.Extension();
    EXPECT_TRUE(LaunchAssociatedApp(path.c_str()));
    const std::vector<Recording> recordings = m_log.WaitFor(1);
    ASSERT_EQ(1u, recordings.size());
    EXPECT_EQ(root + name + " \"" + path + "\"", recordings[0].commandLine);
}

TEST_F(LaunchAssociatedAppTest, LaunchingThreeFilesStartsThreeProcessesWithoutWaiting)
{
    const CTestFileType extension(RecorderProgram() + " %1");
    for (const char* name : {"C:\\one", "C:\\two", "C:\\three"})
        EXPECT_TRUE(LaunchAssociatedApp((name + extension.Extension()).c_str()));
    const std::vector<Recording> recordings = m_log.WaitFor(3);
    ASSERT_EQ(3u, recordings.size());
    EXPECT_NE(std::string::npos, recordings[0].commandLine.find("\"C:\\one"));
    EXPECT_NE(std::string::npos, recordings[1].commandLine.find("\"C:\\three"));
    EXPECT_NE(std::string::npos, recordings[2].commandLine.find("\"C:\\two"));
}

TEST_F(LaunchAssociatedAppTest, FailuresStartNothingAndSayWhy)
{
    const CTestFileType unregistered;
    const CTestFileType missingProgram("C:\\no\\such\\program.exe \"%1\"");
    const CTestFileType recorder(RecorderProgram() + " %1");
    const std::string longPath = "C:\\" + std::string(1100, 'l') + recorder.Extension();
    struct Row
    {
        std::string path;
        std::string message;
    };
    const Row rows[] = {
        {"C:\\a" + unregistered.Extension(), "Extension: " + unregistered.Extension() + " is not registered."},
        {"C:/a" + missingProgram.Extension(), "Unable to start the program for: C:\\a" + missingProgram.Extension()},
        {longPath, "Command line too long to start the program for: " + longPath},
        {"C:\\no extension", "Extension: . is not registered."},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path.substr(0, 60));
        CTextBuffer message;
        EXPECT_FALSE(LaunchAssociatedApp(row.path.c_str(), &message));
        EXPECT_EQ(row.message, message.Text());
        EXPECT_FALSE(LaunchAssociatedApp(row.path.c_str()));
    }
    Sleep(300);
    EXPECT_TRUE(m_log.WaitFor(0).empty());
}

} // namespace
