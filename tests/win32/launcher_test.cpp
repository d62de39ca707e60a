// The registry lookup and the launch of the associated application, against
// file types registered in the prefix (the machine's classes, the user's own,
// the user's choice) and the recorder program; the shell's own execution
// through the seam a test stands in for, and for real.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/system/SystemErrorText.h"
#include "shell/win32/AssociatedApp.h"
#include "support/FixtureTree.h"
#include "support/Recorder.h"
#include "support/RecorderCopy.h"
#include "support/StartedPrograms.h"
#include "support/TestFileType.h"

namespace
{

// Replaces from left to right and resumes behind the inserted text, so a replacement that itself
// holds the searched text is left as it is. The searched text must not be empty: an empty one is
// found at each position, and the loop would not end.
std::string Replace(std::string text, const std::string& find, const std::string& by)
{
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + by.size()))
        text.replace(at, find.size(), by);
    return text;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// A variable that is not set reads as an empty string, because the buffer starts out empty and the
// call leaves it so. The value has to fit in MAX_PATH characters including its NUL; the result of
// the call is not looked at.
std::string Environment(const char* name)
{
    char value[MAX_PATH] = "";
    GetEnvironmentVariableA(name, value, MAX_PATH);
    return value;
}

// What a registration leads to.
enum class Outcome
{
    Program, // the command template
    Shell,   // the class handed to the shell
    Failure, // the message
};

// Each row writes one registry layout for a new file type, asks for its open command and compares
// the outcome with the row. The user's and the machine's classes hold different commands where
// precedence matters, so the template that comes back tells which key was read.
TEST(LookUpOpenCommand, RegistryLayouts)
{
    using Setup = std::function<void(const CTestFileType&)>;
    constexpr ClassesRoot machine = ClassesRoot::Machine;
    constexpr ClassesRoot user = ClassesRoot::User;
    const std::string problem = "Problem looking up information for extension: {ext} Windows registry may be corrupt.";
    // Builds the usual two-key registration: the extension names the class, the class holds the
    // command. The inner lambda captures by value because it runs long after this call, when the
    // strings passed in as temporaries are gone.
    const auto registered =
        [](const std::string& commandTemplate, ClassesRoot root = ClassesRoot::Machine, DWORD type = REG_SZ) -> Setup {
        return [=](const CTestFileType& e) {
            CTestFileType::SetText(root, e.Extension(), nullptr, e.ProgId());
            CTestFileType::SetText(root, e.CommandKey(), nullptr, commandTemplate, type);
        };
    };
    // The type's other class, besides the extension's own.
    const auto otherClass = [](const CTestFileType& e, ClassesRoot root, const std::string& commandTemplate) {
        CTestFileType::SetText(root, e.OtherProgId() + "\\shell\\open\\command", nullptr, commandTemplate);
    };
    const std::string program = "\"C:\\Program Files\\App\\app.exe\" /x:";
    // The fixed parts are the 34 characters of the program and the 5 of the quoted placeholder
    // with its blank, so 261 fillers bring the template to 300. That is more than MAX_PATH, so a
    // lookup through a buffer of that size would cut it short.
    const std::string template300 = program + std::string(300 - program.size() - 5, 'x') + " \"%1\"";
    const std::string binary(128, 'b');
    struct Row
    {
        const char* name;
        Setup setup;
        Outcome outcome;
        std::string expected; // {ext}: the extension with its dot; {class}: its program identifier
        // Handed to the file type's constructor; only the row about a long class name asks for a
        // particular length.
        size_t progIdLength = 0;
        // False asks for the extension without its leading dot. The messages are still expected to
        // show the dot.
        bool withDot = true;
    };
    const Row rows[] = {
        {"registered", registered("tool.exe \"%1\""), Outcome::Program, "tool.exe \"%1\""},
        {"registered, asked without the dot", registered("tool.exe %1"), Outcome::Program, "tool.exe %1", 0, false},
        {"template of 300 characters", registered(template300), Outcome::Program, template300},
        {"class name of 100 characters", registered("tool.exe %1"), Outcome::Program, "tool.exe %1", 100},
        {"expandable template",
         registered("\"%ProgramFiles%\\App\\app.exe\" \"%1\" %L", machine, REG_EXPAND_SZ),
         Outcome::Program,
         "\"" + Environment("ProgramFiles") + "\\App\\app.exe\" \"%1\" %L"},
        {"plain string template keeps its variables",
         registered("\"%ProgramFiles%\\App\\app.exe\" \"%1\""),
         Outcome::Program,
         "\"%ProgramFiles%\\App\\app.exe\" \"%1\""},
        {"command value not a string and without a NUL",
         [&](const CTestFileType& e) {
             CTestFileType::SetDefault(e.Extension(), e.ProgId());
             // The size given is that of the text alone, 128 bytes, so no NUL is stored. The
             // lookup has to end the text itself and return exactly these 128 characters, although
             // the value's type is not a string.
             CTestFileType::SetDefault(e.CommandKey(), binary.c_str(), static_cast<DWORD>(binary.size()), REG_BINARY);
         },
         Outcome::Program,
         binary},
        {"the user's class only", registered("user.exe %1", user), Outcome::Program, "user.exe %1"},
        {"the user's class before the machine's",
         [&](const CTestFileType& e) {
             registered("machine.exe %1")(e);
             // The user's extension key names the other class, and that class exists only among
             // the user's. Reading either step from the machine's keys would give machine.exe or
             // nothing.
             CTestFileType::SetText(user, e.Extension(), nullptr, e.OtherProgId());
             otherClass(e, user, "user.exe %1");
         },
         Outcome::Program,
         "user.exe %1"},
        {"the user's keys without the values fall through to the machine's",
         [&](const CTestFileType& e) {
             registered("machine.exe %1")(e);
             // Both user keys exist here but hold only named values, not the default one. Finding
             // the key is therefore not enough to settle on the user's side: each missing default
             // value has to be looked for again in the machine's classes.
             CTestFileType::SetText(user, e.Extension() + "\\OpenWithProgids", e.ProgId().c_str(), "");
             CTestFileType::SetText(user, e.ProgId() + "\\shell\\open\\command", "unrelated", "");
         },
         Outcome::Program,
         "machine.exe %1"},
        {"the user's choice before the user's and the machine's classes",
         [&](const CTestFileType& e) {
             registered("machine.exe %1")(e);
             // The extension names the same class on both sides, which leads to machine.exe. Only
             // the user's choice leads to the other class, so chosen.exe proves that the choice
             // was asked first.
             CTestFileType::SetText(user, e.Extension(), nullptr, e.ProgId());
             otherClass(e, machine, "chosen.exe %1");
             e.SetUserChoice(e.OtherProgId());
         },
         Outcome::Program,
         "chosen.exe %1"},
        {"the user's choice registered only for the user",
         [&](const CTestFileType& e) {
             // The extension has no class of its own in this row, neither the user's nor the
             // machine's. The choice alone has to be enough, and its class has to be found among
             // the user's.
             otherClass(e, user, "chosen.exe %1");
             e.SetUserChoice(e.OtherProgId());
         },
         Outcome::Program,
         "chosen.exe %1"},
        {"the user's choice naming no class",
         [&](const CTestFileType& e) {
             registered("machine.exe %1")(e);
             // The choice names a class for which no key was written. It is passed over, and the
             // class named by the extension counts again, instead of the lookup failing.
             e.SetUserChoice(e.ProgId() + ".missing");
         },
         Outcome::Program,
         "machine.exe %1"},
        {"open verb without a command",
         [](const CTestFileType& e) {
             CTestFileType::SetDefault(e.Extension(), e.ProgId());
             // The open key exists but has no command key below it. That counts as a verb the
             // shell can carry out, unlike a command key that is there without a value, which is a
             // failure further down.
             CTestFileType::SetDefault(e.ProgId() + "\\shell\\open", nullptr);
         },
         Outcome::Shell,
         "{class}"},
        {"a DelegateExecute handler beside the command",
         [&](const CTestFileType& e) {
             registered("legacy.exe %1", user)(e);
             // The handler outranks the command: although legacy.exe is a complete template, the
             // class goes to the shell.
             CTestFileType::SetText(user, e.CommandKey(), "DelegateExecute", "{4ED3A719-CEA8-4BD9-910D-E252F997AFC2}");
         },
         Outcome::Shell,
         "{class}"},
        {"not registered", [](const CTestFileType&) {}, Outcome::Failure, "Extension: {ext} is not registered."},
        {"not registered, asked without the dot",
         [](const CTestFileType&) {},
         Outcome::Failure,
         "Extension: {ext} is not registered.",
         0,
         false},
        {"no program identifier value",
         [](const CTestFileType& e) { CTestFileType::SetText(ClassesRoot::User, e.Extension(), "other", "x"); },
         Outcome::Failure,
         problem},
        {"program identifier of blanks",
         [](const CTestFileType& e) {
             // Blanks and tabs count as no class name. The command is registered under the type's
             // real class, which nothing in the extension's key leads to.
             CTestFileType::SetDefault(e.Extension(), " \t ");
             CTestFileType::SetDefault(e.CommandKey(), "tool.exe %1");
         },
         Outcome::Failure,
         problem},
        {"no program identifier key",
         [](const CTestFileType& e) { CTestFileType::SetDefault(e.Extension(), e.ProgId()); },
         Outcome::Failure,
         problem},
        {"no shell key",
         [](const CTestFileType& e) {
             CTestFileType::SetDefault(e.Extension(), e.ProgId());
             // The class exists with a description but has no shell key, which is reported as a
             // damaged registration. In the next row the shell key is there and lacks only the
             // open verb, and the message says so.
             CTestFileType::SetDefault(e.ProgId(), "A test file");
         },
         Outcome::Failure,
         problem},
        {"no open action",
         [](const CTestFileType& e) {
             CTestFileType::SetDefault(e.Extension(), e.ProgId());
             CTestFileType::SetDefault(e.ProgId() + "\\shell\\edit\\command", "editor.exe %1");
         },
         Outcome::Failure,
         "Extension: {ext} is registered.  But does not have action: open"},
        // Either would make the quoted path the program: the file itself would run.
        {"no command value",
         [](const CTestFileType& e) {
             CTestFileType::SetDefault(e.Extension(), e.ProgId());
             CTestFileType::SetDefault(e.CommandKey(), nullptr);
         },
         Outcome::Failure,
         problem},
        {"template of blanks and tabs", registered(" \t  "), Outcome::Failure, problem},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const CTestFileType extension(row.progIdLength);
        row.setup(extension);
        const std::string asked = row.withDot ? extension.Extension() : extension.Extension().substr(1);
        // The table is built before any file type exists, so its texts carry placeholders that are
        // filled in once the row's extension and class are known.
        const std::string expected =
            Replace(Replace(row.expected, "{ext}", extension.Extension()), "{class}", extension.ProgId());
        OpenCommand command;
        // Both outputs start with a recognisable text. A success has to leave the message alone
        // and a failure has to leave the template alone, which empty buffers could not show.
        command.commandTemplate.Assign("before");
        CTextBuffer message("earlier message");
        const bool found = LookUpOpenCommand(asked.c_str(), command, message);
        switch (row.outcome)
        {
        case Outcome::Program:
            // ASSERT_TRUE leaves the whole test, so the rows after a failed lookup are not run;
            // the EXPECT checks below let the loop go on.
            ASSERT_TRUE(found) << message.Text();
            EXPECT_EQ(OpenBy::Program, command.by);
            EXPECT_EQ(expected, command.commandTemplate.Text());
            EXPECT_STREQ("earlier message", message.Text());
            break;
        case Outcome::Shell:
            ASSERT_TRUE(found) << message.Text();
            EXPECT_EQ(OpenBy::Shell, command.by);
            EXPECT_EQ(expected, command.className.Text());
            break;
        case Outcome::Failure:
            EXPECT_FALSE(found);
            EXPECT_STREQ("before", command.commandTemplate.Text());
            EXPECT_EQ(expected, message.Text());
            break;
        }
    }
}

// The shell's part as the launcher hands it over.
struct ShellCall
{
    std::string path;
    std::string verb;
    std::string className;
    // Lets a whole list of calls be compared at once, in order.
    bool operator==(const ShellCall& other) const
    {
        return path == other.path && verb == other.verb && className == other.className;
    }
};

// Stands in for the shell: it notes what it was asked to do, starts nothing and answers with the
// result chosen when it was made. A test can so check the hand-over, or play a failing shell,
// without any program running.
class CRecordingShell : public IShellExecution
{
public:
    explicit CRecordingShell(DWORD result = ERROR_SUCCESS) : m_result(result) {}
    DWORD Execute(const char* path, const char* verb, const char* className) override
    {
        // The texts are copied into strings, so the record holds even if the caller's buffers do
        // not outlive the call. All three pointers have to be non-null for that.
        m_calls.push_back({path, verb, className});
        return m_result;
    }
    const std::vector<ShellCall>& Calls() const { return m_calls; }

private:
    DWORD m_result;
    std::vector<ShellCall> m_calls;
};

// The test framework makes a new fixture object for each test, so each one has its own log object
// for the programs it starts.
class LaunchAssociatedAppTest : public ::testing::Test
{
protected:
    CRecorderLog m_log;
};

// All rows are launched first and their recordings awaited together at the end, since a launch
// returns before the started program has written its line. Failing rows are checked at once by
// their message.
TEST_F(LaunchAssociatedAppTest, StartsWhatTheRegistrationNamesOrSaysWhyNot)
{
    const std::string recorder = Quoted(RecorderProgram());
    // In a folder with a blank in its name.
    const std::string folder = "Sorvane test " + std::to_string(GetCurrentProcessId());
    // Has to outlive the loop, because the first row's template starts this copy. The process
    // identifier in the folder's name keeps test runs at the same time apart.
    const CRecorderCopy inProgramFiles(Environment("ProgramFiles") + "\\" + folder, "recorder.exe");
    using Setup = std::function<void(const CTestFileType&)>;
    const auto registered = [](const std::string& commandTemplate, ClassesRoot root = ClassesRoot::Machine) -> Setup {
        return [=](const CTestFileType& e) { e.Register(commandTemplate, root); };
    };
    // 9 is the length of the option's start and 5 that of the quoted placeholder with its blank. A
    // quoted recorder of 50 characters gets 236 fillers. One longer than 286 would make the
    // unsigned count wrap around.
    const std::string options = " /option:" + std::string(300 - recorder.size() - 9 - 5, 'o') + " \"%1\"";
    ASSERT_EQ(300u, (recorder + options).size());
    struct Row
    {
        const char* name;
        Setup setup;
        // {rec}: the recorder quoted; {path}: the file's path; {ext}: its extension
        std::string expected;
        // No row expects the shell, so the check in the loop treats everything that is not Program
        // as a failure with a message.
        Outcome outcome = Outcome::Program;
        size_t progIdLength = 0;
    };
    // However the placeholder is written, the program has to receive the path once and in one pair
    // of quotes. Without a placeholder the path is appended behind a blank. The dropped %* leaves
    // the blank before it, hence the expected line that ends in one.
    const Row rows[] = {
        {"expandable template with %ProgramFiles%",
         [&](const CTestFileType& e) {
             CTestFileType::SetDefault(e.Extension(), e.ProgId());
             const std::string commandTemplate = "\"%ProgramFiles%\\" + folder + "\\recorder.exe\" \"%1\"";
             // The value's type decides about the variable: it is stored as an expandable string,
             // so the started program is expected under its full path, quotes kept.
             CTestFileType::SetText(ClassesRoot::Machine, e.CommandKey(), nullptr, commandTemplate, REG_EXPAND_SZ);
         },
         Quoted(inProgramFiles.Path()) + " \"{path}\""},
        {"template of 300 characters", registered(recorder + options), "{rec}" + Replace(options, "%1", "{path}")},
        {"%L", registered(recorder + " %L"), "{rec} \"{path}\""},
        {"%~1 quoted, %* dropped", registered(recorder + " \"%~1\" %*"), "{rec} \"{path}\" "},
        {"%1 quoted", registered(recorder + " \"%1\""), "{rec} \"{path}\""},
        {"%1 unquoted", registered(recorder + " %1"), "{rec} \"{path}\""},
        {"no placeholder", registered(recorder + " /view"), "{rec} /view \"{path}\""},
        {"a class name of 100 characters", registered(recorder + " %1"), "{rec} \"{path}\"", Outcome::Program, 100},
        {"the user's class only", registered(recorder + " /user %1", ClassesRoot::User), "{rec} /user \"{path}\""},
        {"the user's choice over a machine class",
         [&](const CTestFileType& e) {
             // Both classes start the same recorder, so the options /machine and /chosen are what
             // tells in the recording which one was used.
             e.Register(recorder + " /machine %1");
             CTestFileType::SetText(
                 ClassesRoot::User, e.OtherProgId() + "\\shell\\open\\command", nullptr, recorder + " /chosen %1");
             e.SetUserChoice(e.OtherProgId());
         },
         "{rec} /chosen \"{path}\""},
        {"a class without an open verb",
         [&](const CTestFileType& e) {
             CTestFileType::SetDefault(e.Extension(), e.ProgId());
             CTestFileType::SetDefault(e.ProgId() + "\\shell\\edit\\command", recorder + " %1");
         },
         "Extension: {ext} is registered.  But does not have action: open",
         Outcome::Failure},
        {"an unregistered extension",
         [](const CTestFileType&) {},
         "Extension: {ext} is not registered.",
         Outcome::Failure},
    };

    // Shared by all rows: each has a command or fails, so not one call may have reached the shell
    // by the end.
    CRecordingShell shell;
    std::vector<Recording> expected;
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        const CTestFileType type(row.progIdLength);
        row.setup(type);
        // The row's number makes each path different, so no two recordings are alike. The fourth
        // row, number 3, asks for "C:\my data\3 file" with its extension. The test creates no such
        // file; the launch has to succeed without it.
        const std::string path = "C:\\my data\\" + std::to_string(i) + " file" + type.Extension();
        const std::string text =
            Replace(Replace(Replace(row.expected, "{rec}", recorder), "{path}", path), "{ext}", type.Extension());
        CTextBuffer message("earlier message");
        const bool started = LaunchAssociatedApp(path.c_str(), shell, &message);
        if (row.outcome == Outcome::Program)
        {
            EXPECT_TRUE(started) << message.Text();
            // The programs are expected to start in the root of drive C, not in the folder of the
            // file or of the test.
            expected.push_back({text, "c:\\"});
        }
        else
        {
            EXPECT_FALSE(started);
            EXPECT_EQ(text, message.Text());
        }
    }
    // The programs record themselves in whatever order they get to run. Sorting by command line
    // matches the order in which the log hands its recordings back.
    std::sort(expected.begin(), expected.end(), [](const Recording& a, const Recording& b) {
        return a.commandLine < b.commandLine;
    });
    EXPECT_EQ(expected, m_log.WaitFor(expected.size()));
    EXPECT_TRUE(shell.Calls().empty());
}

TEST_F(LaunchAssociatedAppTest, AClassWithoutAnOpenCommandGoesToTheShell)
{
    CTestFileType packaged;
    CTestFileType::SetText(ClassesRoot::User, packaged.Extension(), nullptr, packaged.ProgId());
    // The open key holds a named value and no command key, so there is no template to start and
    // the class itself has to be handed over.
    CTestFileType::SetText(ClassesRoot::User, packaged.ProgId() + "\\shell\\open", "PackageId", "App_1.0_x64");
    CTestFileType delegated;
    // This class does have a command that would work. The DelegateExecute value written next to it
    // must send the file to the shell all the same.
    delegated.Register(Quoted(RecorderProgram()) + " %1");
    CTestFileType::SetText(
        ClassesRoot::Machine, delegated.CommandKey(), "DelegateExecute", "{4ED3A719-CEA8-4BD9-910D-E252F997AFC2}");

    CRecordingShell shell;
    CTextBuffer message("earlier message");
    EXPECT_TRUE(LaunchAssociatedApp(("C:/my data//a" + packaged.Extension()).c_str(), shell, &message));
    EXPECT_TRUE(LaunchAssociatedApp(("C:\\b" + delegated.Extension()).c_str(), shell, &message));
    EXPECT_STREQ("earlier message", message.Text());
    // The shell receives the path already normalised: each slash has become a backslash, so the
    // doubled one stays doubled.
    const std::vector<ShellCall> expected = {
        {"C:\\my data\\\\a" + packaged.Extension(), "open", packaged.ProgId()},
        {"C:\\b" + delegated.Extension(), "open", delegated.ProgId()},
    };
    EXPECT_EQ(expected, shell.Calls());

    // What the shell could not do is said in the platform's words.
    CRecordingShell failing(ERROR_NO_ASSOCIATION);
    const std::string path = "C:\\c" + packaged.Extension();
    EXPECT_FALSE(LaunchAssociatedApp(path.c_str(), failing, &message));
    // The earlier message is replaced as a whole by the path, a colon and the system's text for
    // the error code the shell returned.
    EXPECT_EQ(path + ": " + SystemErrorText(ERROR_NO_ASSOCIATION), message.Text());
}

// The platform's shell, handed a class by name: it starts that class's
// command for a file whose extension names no class, in "c:\".
TEST_F(LaunchAssociatedAppTest, ThePlatformsShellOpensTheFileAsTheClassSays)
{
    const CTestFileType type(Quoted(RecorderProgram()) + " \"%1\"");
    CFixtureTree tree;
    const std::string file = tree.AddFileBytes("a file.unregistered", "x");
    CShellExecution shell;
    // The cast gives both sides the same unsigned type, as the constant itself is signed.
    EXPECT_EQ(DWORD(ERROR_SUCCESS), shell.Execute(file.c_str(), "open", type.ProgId().c_str()));
    const std::vector<Recording> recordings = m_log.WaitFor(1);
    ASSERT_EQ(1u, recordings.size());
    // The shell puts the command line together itself, so only the quoted path is looked for, not
    // the exact line.
    EXPECT_NE(std::string::npos, recordings[0].commandLine.find(Quoted(file))) << recordings[0].commandLine;
    EXPECT_EQ("c:\\", recordings[0].currentDirectory);

    const CTestFileType verbOnly;
    CTestFileType::SetDefault(verbOnly.ProgId() + "\\shell\\open", nullptr);
    EXPECT_EQ(DWORD(ERROR_NO_ASSOCIATION), shell.Execute(file.c_str(), "open", verbOnly.ProgId().c_str()));
}

TEST_F(LaunchAssociatedAppTest, PathsAreNormalisedAndQuotedWhateverTheyHold)
{
    struct Row
    {
        const char* name;
        std::string path;
        std::string expectedPath;
    };
    const CTestFileType type(RecorderProgram() + " %1");
    const std::string ext = type.Extension();
    // A pair of slashes becomes two backslashes, while a pair of backslashes inside the path
    // becomes one; the pair that opens a network path stays. In the last row the path looks like
    // variables and placeholders. It has to arrive unchanged, so text put in for a placeholder
    // must not be expanded or searched again.
    const Row rows[] = {
        {"blanks", "C:\\my docs\\a file" + ext, "C:\\my docs\\a file" + ext},
        {"slashes and doubled separators", "C:/my docs//sub\\\\b" + ext, "C:\\my docs\\\\sub\\b" + ext},
        {"network path", "\\\\server\\share\\c" + ext, "\\\\server\\share\\c" + ext},
        {"a name holding the system root and placeholders",
         "C:\\%SystemRoot%\\%L%1%*d" + ext,
         "C:\\%SystemRoot%\\%L%1%*d" + ext},
    };
    std::vector<Recording> expected;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CTextBuffer message;
        EXPECT_TRUE(LaunchAssociatedApp(row.path.c_str(), &message)) << message.Text();
        // The template names the program without quotes and it stays so; only the path gets them.
        expected.push_back({RecorderProgram() + " " + Quoted(row.expectedPath), "c:\\"});
    }
    std::sort(expected.begin(), expected.end(), [](const Recording& a, const Recording& b) {
        return a.commandLine < b.commandLine;
    });
    EXPECT_EQ(expected, m_log.WaitFor(expected.size()));
}

TEST_F(LaunchAssociatedAppTest, FillsTheSystemRootOfTheTemplate)
{
    char systemDirectory[MAX_PATH] = "";
    GetSystemDirectoryA(systemDirectory, MAX_PATH);
    std::string root = systemDirectory;
    // Cuts off the last folder, turning for example C:\Windows\system32 into C:\Windows. If the
    // system directory could not be read, the string is empty and erase throws, which fails the
    // test.
    root.erase(root.find_last_of('\\'));
    const std::string name = "sorvane_recorder_" + std::to_string(GetCurrentProcessId()) + ".exe";
    const CRecorderCopy copy(root, name);

    const CTestFileType extension("%SystemRoot%\\" + name + " %1");
    const std::string path = "C:\\data\\x" + extension.Extension();
    EXPECT_TRUE(LaunchAssociatedApp(path.c_str()));
    const std::vector<Recording> recordings = m_log.WaitFor(1);
    ASSERT_EQ(1u, recordings.size());
    EXPECT_EQ(copy.Path() + " \"" + path + "\"", recordings[0].commandLine);
}

TEST_F(LaunchAssociatedAppTest, LaunchingThreeFilesStartsThreeProcessesWithoutWaiting)
{
    const CTestFileType extension(RecorderProgram() + " %1");
    for (const char* name : {"C:\\one", "C:\\two", "C:\\three"})
        EXPECT_TRUE(LaunchAssociatedApp((name + extension.Extension()).c_str()));
    const std::vector<Recording> recordings = m_log.WaitFor(3);
    ASSERT_EQ(3u, recordings.size());
    // The recordings come sorted by command line, not by time of launch, so "three" stands before
    // "two".
    EXPECT_NE(std::string::npos, recordings[0].commandLine.find("\"C:\\one"));
    EXPECT_NE(std::string::npos, recordings[1].commandLine.find("\"C:\\three"));
    EXPECT_NE(std::string::npos, recordings[2].commandLine.find("\"C:\\two"));
}

TEST_F(LaunchAssociatedAppTest, FailuresStartNothingAndSayWhy)
{
    const CTestFileType unregistered;
    const CTestFileType missingProgram("C:\\no\\such\\program.exe \"%1\"");
    const CTestFileType recorder(RecorderProgram() + " %1");
    // The type is registered with a working program, so the length of over 1,100 characters is the
    // only reason for this launch to fail.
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
        // Shortened so that the long path does not flood the output of a failed check.
        SCOPED_TRACE(row.path.substr(0, 60));
        CTextBuffer message;
        EXPECT_FALSE(LaunchAssociatedApp(row.path.c_str(), &message));
        EXPECT_EQ(row.message, message.Text());
        // The same launch without a message buffer has to fail as well, and must not depend on
        // having somewhere to write the reason.
        EXPECT_FALSE(LaunchAssociatedApp(row.path.c_str()));
    }
    // A program started by mistake has recorded itself once it has ended.
    ASSERT_TRUE(WaitForStartedProgramsToEnd(GetCurrentProcessId()));
    EXPECT_TRUE(m_log.Recordings().empty());
}

} // namespace
