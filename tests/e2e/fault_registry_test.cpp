// Open on files whose extension is registered in every way real machines
// hold, and badly: a program identifier or command value that is missing,
// long or not a string, an expandable template, a template without "%1", the
// user's own classes and choice, a verb left to the shell, a program that
// cannot be started. The user sees why in one message, and nothing is
// started that the registry did not name.
#include "ActionsTest.h"

#include "driver/TreeSnapshot.h"
#include "framework/system/SystemErrorText.h"
#include "support/FixtureTree.h"
#include "support/RecorderCopy.h"
#include "support/TestFileType.h"

#include <functional>
#include <memory>

namespace
{
using namespace SorvaneId;

// What a row's registration should lead to when its file is opened.
enum class Outcome
{
    NotRegistered,
    RegistryCorrupt,
    NoOpenAction,
    CannotStart,
    ShellRefused, // the shell's own message: no class command for it to start
    Started,
};

// The rows below fill these fields by position, so their order is part of the table's format. A
// row that sets only a later field has to spell out the ones before it, as the row of 100
// characters does with 0 for trailingBlanks.
struct RegistrationCase
{
    const char* name;
    // Runs once, before the program starts, on the CTestFileType made for this row alone. Two rows
    // capture strings of the test body by reference, so the table must not outlive them.
    std::function<void(const CTestFileType&)> registration;
    Outcome outcome;
    // The blanks that end the template also end the command line.
    size_t trailingBlanks = 0;
    // Goes to the constructor of the row's CTestFileType. One row asks for 100, the others leave
    // 0.
    size_t progIdLength = 0;
    // The program the recorder was started as, when not the recorder itself.
    std::string program = {};
};

// Adds the quotes without escaping any inside. That is enough for Windows paths, which cannot
// contain a quote.
std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The texts are compared whole, so the line break at the end and the two blanks after
// "registered." count. The first three messages name the extension, the last two the path of the
// file.
std::string ExpectedMessage(Outcome outcome, const std::string& extension, const std::string& path)
{
    switch (outcome)
    {
    case Outcome::NotRegistered:
        return "Extension: " + extension + " is not registered.\n";
    case Outcome::RegistryCorrupt:
        return "Problem looking up information for extension: " + extension + " Windows registry may be corrupt.\n";
    case Outcome::NoOpenAction:
        return "Extension: " + extension + " is registered.  But does not have action: open\n";
    case Outcome::CannotStart:
        return "Unable to start the program for: " + path + "\n";
    case Outcome::ShellRefused:
        // The reason is looked up at run time instead of being spelled out, so the test does not
        // depend on the system's wording for this error.
        return path + ": " + SystemErrorText(ERROR_NO_ASSOCIATION) + "\n";
    // A launch shows no message, and the test does not ask for one in that case. The empty text
    // only gives the function a result on this path.
    case Outcome::Started:
        break;
    }
    return "";
}

void SetDword(const std::string& key, DWORD value)
{
    CTestFileType::SetDefault(key, &value, sizeof value, REG_DWORD);
}

// Built on the first call and kept until the process ends, so the reference stays valid. The
// quotes around %1 keep a path with blanks in one argument.
const std::string& RecorderCommand()
{
    static const std::string command = Quoted(RecorderProgram()) + " \"%1\"";
    return command;
}

class FaultRegistryTest : public ActionsTest
{
};

TEST_F(FaultRegistryTest, OpenShowsWhyALaunchFailedAndStartsOnlyWhatTheRegistryNames)
{
    // The process id keeps the folders of test runs that overlap apart.
    const std::string folder = "Sorvane fault " + std::to_string(GetCurrentProcessId());
    char programFiles[MAX_PATH] = "";
    GetEnvironmentVariableA("ProgramFiles", programFiles, MAX_PATH);
    // What an expandable template names through %ProgramFiles%, in a folder with a blank.
    const CRecorderCopy inProgramFiles(programFiles + ("\\" + folder), "recorder.exe");
    // Stays unexpanded here, while the row expects the full path of the copy in inProgramFiles. A
    // launch that took %ProgramFiles% literally would not find the program.
    const std::string expandable = "\"%ProgramFiles%\\" + folder + "\\recorder.exe\" \"%1\"";
    // Blanks fill the command up to 300 characters: a command of 80 gets 220, and the row expects
    // the same 220 at the end of the command line. The plain command has to be no longer than 300,
    // as the subtraction is unsigned.
    const std::string longCommand = RecorderCommand() + std::string(300 - RecorderCommand().size(), ' ');
    const RegistrationCase rows[] = {
        {"no registration", [](const CTestFileType&) {}, Outcome::NotRegistered},
        {"program identifier value missing",
         [](const CTestFileType& type) { CTestFileType::SetDefault(type.Extension(), nullptr, 0, REG_SZ); },
         Outcome::RegistryCorrupt},
        {"program identifier naming no key",
         [](const CTestFileType& type) { CTestFileType::SetDefault(type.Extension(), type.ProgId()); },
         Outcome::RegistryCorrupt},
        {"program identifier of 100 characters",
         [](const CTestFileType& type) { type.Register(RecorderCommand()); },
         Outcome::Started,
         0,
         100},
        {"program identifier not a string",
         [](const CTestFileType& type) {
             SetDword(type.Extension(), 0x41424344);
             // The command is registered all the same, so a program that found its way to it
             // despite the number would start the recorder and fail the row.
             CTestFileType::SetDefault(type.CommandKey(), RecorderCommand());
         },
         Outcome::RegistryCorrupt},
        {"no open action",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             // A working command, but under edit. Falling back to another verb than open would
             // start the recorder instead of showing the message.
             CTestFileType::SetDefault(type.ProgId() + "\\shell\\edit\\command", RecorderCommand());
         },
         Outcome::NoOpenAction},
        {"open verb without a command, left to the shell",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             // The command line sits on the verb's own key, not on a command key below it, so it
             // must not be run.
             CTestFileType::SetDefault(type.ProgId() + "\\shell\\open", RecorderCommand());
         },
         Outcome::ShellRefused},
        {"command value missing",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             CTestFileType::SetDefault(type.CommandKey(), nullptr, 0, REG_SZ);
         },
         Outcome::RegistryCorrupt},
        {"command value of blanks",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             // Blanks and a tab count as no command at all, hence the same message as for a
             // missing value.
             CTestFileType::SetDefault(type.CommandKey(), "  \t ");
         },
         Outcome::RegistryCorrupt},
        {"command value of 300 characters",
         [&](const CTestFileType& type) { type.Register(longCommand); },
         Outcome::Started,
         300 - RecorderCommand().size()},
        {"command value a number 0",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             SetDword(type.CommandKey(), 0);
         },
         Outcome::RegistryCorrupt},
        {"command value a number",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             // Unlike the row with 0, this one is expected to get as far as a failed start.
             SetDword(type.CommandKey(), 0x00434241);
         },
         Outcome::CannotStart},
        {"command value an expandable string naming %ProgramFiles%",
         [&](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             // The type REG_EXPAND_SZ is the point of this row: it marks the text as one whose
             // variables are to be replaced before use.
             CTestFileType::SetText(ClassesRoot::Machine, type.CommandKey(), nullptr, expandable, REG_EXPAND_SZ);
         },
         Outcome::Started,
         0,
         0,
         inProgramFiles.Path()},
        {"template with %L and %*",
         [](const CTestFileType& type) { type.Register(Quoted(RecorderProgram()) + " %L%*"); },
         Outcome::Started},
        {"the user's class only",
         [](const CTestFileType& type) { type.Register(RecorderCommand(), ClassesRoot::User); },
         Outcome::Started},
        {"the user's choice over a machine class",
         [](const CTestFileType& type) {
             // The machine's class names a program that does not exist. If it won over the user's
             // choice, the row would end in a message instead of a launch.
             type.Register("\"C:\\no such folder\\machine.exe\" \"%1\"");
             CTestFileType::SetText(
                 ClassesRoot::User, type.OtherProgId() + "\\shell\\open\\command", nullptr, RecorderCommand());
             type.SetUserChoice(type.OtherProgId());
         },
         Outcome::Started},
        {"template without %1",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             // The expected command line still ends with the quoted path, so the file has to be
             // passed on even though the template has no place for it.
             CTestFileType::SetDefault(type.CommandKey(), Quoted(RecorderProgram()));
         },
         Outcome::Started},
        {"a program that does not exist",
         [](const CTestFileType& type) { type.Register("\"C:\\no such folder\\no such program.exe\" \"%1\""); },
         Outcome::CannotStart},
        {"a program that is not a program",
         [](const CTestFileType& type) { type.Register("\"C:\\windows\\win.ini\" \"%1\""); },
         Outcome::CannotStart},
    };

    // Each row's file is a copy of the recorder: a launch that ran the
    // selected file itself instead of the registered program would show.
    CFixtureTree tree;
    // Entry i belongs to rows[i]. Declared before the session, the objects outlive it, and the
    // extensions are needed again in the second loop.
    std::vector<std::unique_ptr<CTestFileType>> types;
    for (const auto& row : rows)
    {
        types.push_back(std::make_unique<CTestFileType>(row.progIdLength));
        row.registration(*types.back());
        const std::string name = "file" + types.back()->Extension();
        ASSERT_TRUE(CopyFileA(RecorderProgram().c_str(), tree.PathOf(name).c_str(), FALSE));
    }
    // Taken after the last copy, so that any later difference comes from the program under test.
    const auto onDisk = SnapshotTree(tree.Root());
    const CRecorderLog recorder;
    const auto session = StartWith({{"Directory", tree.Root()}, {"Filter", "*"}});
    const CDialogDriver& dialog = session->Dialog();
    const auto entries = session->Entries();
    // One file for each row. With a different count the rows and the list no longer match, so the
    // test stops here.
    ASSERT_EQ(entries.size(), std::size(rows));

    std::vector<Recording> expectedLaunches;
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        const auto& row = rows[i];
        SCOPED_TRACE(row.name);
        const std::string name = "file" + types[i]->Extension();
        const std::string path = tree.PathOf(name);
        // The list need not follow the order of the table, so the row's file is found by name and
        // its distance from the start is the index to select.
        const auto listed = std::find(entries.begin(), entries.end(), name);
        ASSERT_NE(listed, entries.end());
        dialog.SelectListItems(Results, {static_cast<int>(listed - entries.begin())});

        if (row.outcome == Outcome::Started)
        {
            dialog.Click(Open);
            // The same form serves every template that starts, with or without %1: quoted program,
            // one blank, quoted path, then the row's trailing blanks.
            expectedLaunches.push_back({Quoted(row.program.empty() ? RecorderProgram() : row.program) + " " +
                                            Quoted(path) + std::string(row.trailingBlanks, ' '),
                                        "c:\\"});
            // The whole list is compared in order, and the launches so far come in table order,
            // not sorted by command line. The command lines differ at least in the path, so the
            // order is unambiguous.
            std::sort(expectedLaunches.begin(), expectedLaunches.end(), [](const Recording& a, const Recording& b) {
                return a.commandLine < b.commandLine;
            });
            EXPECT_EQ(recorder.WaitFor(expectedLaunches.size()), expectedLaunches);
            EXPECT_TRUE(NoMessageBox(*session));
        }
        else
        {
            // Posted, so that the test can go on and answer the message box the program is waiting
            // in.
            dialog.PostClick(Open);
            EXPECT_EQ(AnswerNextBox(*session, IDOK), ExpectedMessage(row.outcome, types[i]->Extension(), path));
        }
    }
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
    // The failing rows do not look at the recorder themselves. A launch that one of them caused,
    // even a late one, shows here as an extra recording, which is why the launches must settle
    // first.
    EXPECT_EQ(recorder.Recordings(), expectedLaunches);
    EXPECT_EQ(SnapshotTree(tree.Root()), onDisk);
}
} // namespace
