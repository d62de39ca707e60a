// Open on files whose extension is registered badly: a program identifier or
// command value that is missing, too long or not a string, a template
// without "%1", a program that cannot be started. The user sees why in one
// message, and nothing is started that the registry did not name.
#include "ActionsTest.h"

#include "support/FixtureTree.h"
#include "support/TestFileType.h"
#include "driver/TreeSnapshot.h"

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
    Started,
};

struct RegistrationCase
{
    const char* name;
    std::function<void(const CTestFileType&)> registration;
    Outcome outcome;
    // The blanks that end the template also end the command line.
    size_t trailingBlanks = 0;
};

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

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
    case Outcome::Started:
        break;
    }
    return "";
}

void SetDword(const std::string& key, DWORD value)
{
    CTestFileType::SetDefault(key, &value, sizeof value, REG_DWORD);
}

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
    const RegistrationCase rows[] = {
        {"no registration", [](const CTestFileType&) {}, Outcome::NotRegistered},
        {"program identifier value missing",
         [](const CTestFileType& type) { CTestFileType::SetDefault(type.Extension(), nullptr, 0, REG_SZ); },
         Outcome::RegistryCorrupt},
        {"program identifier naming no key",
         [](const CTestFileType& type) { CTestFileType::SetDefault(type.Extension(), type.ProgId()); },
         Outcome::RegistryCorrupt},
        {"program identifier of 63 characters",
         [](const CTestFileType& type) {
             const std::string progId = type.ProgId() + std::string(63 - type.ProgId().size(), 'p');
             CTestFileType::SetDefault(type.Extension(), progId);
             CTestFileType::SetDefault(progId + "\\shell\\open\\command", RecorderCommand());
         },
         Outcome::Started},
        {"program identifier of 64 characters",
         [](const CTestFileType& type) {
             const std::string progId = type.ProgId() + std::string(64 - type.ProgId().size(), 'p');
             CTestFileType::SetDefault(type.Extension(), progId);
             CTestFileType::SetDefault(progId + "\\shell\\open\\command", RecorderCommand());
         },
         Outcome::RegistryCorrupt},
        {"program identifier not a string",
         [](const CTestFileType& type) {
             SetDword(type.Extension(), 0x41424344);
             CTestFileType::SetDefault(type.CommandKey(), RecorderCommand());
         },
         Outcome::RegistryCorrupt},
        {"no open action",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             CTestFileType::SetDefault(type.ProgId() + "\\shell\\edit\\command", RecorderCommand());
         },
         Outcome::NoOpenAction},
        {"command key missing",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             CTestFileType::SetDefault(type.ProgId() + "\\shell\\open", RecorderCommand());
         },
         Outcome::RegistryCorrupt},
        {"command value missing",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             CTestFileType::SetDefault(type.CommandKey(), nullptr, 0, REG_SZ);
         },
         Outcome::RegistryCorrupt},
        {"command value of blanks",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             CTestFileType::SetDefault(type.CommandKey(), "  \t ");
         },
         Outcome::RegistryCorrupt},
        {"command value of 127 characters",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             CTestFileType::SetDefault(type.CommandKey(),
                                      RecorderCommand() + std::string(127 - RecorderCommand().size(), ' '));
         },
         Outcome::Started, 127 - RecorderCommand().size()},
        {"command value of 128 characters",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             CTestFileType::SetDefault(type.CommandKey(),
                                      RecorderCommand() + std::string(128 - RecorderCommand().size(), ' '));
         },
         Outcome::RegistryCorrupt},
        {"command value a number 0",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             SetDword(type.CommandKey(), 0);
         },
         Outcome::RegistryCorrupt},
        {"command value a number",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             SetDword(type.CommandKey(), 0x00434241);
         },
         Outcome::CannotStart},
        {"command value an expandable string",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
             CTestFileType::SetDefault(type.CommandKey(), RecorderCommand().c_str(),
                                      static_cast<DWORD>(RecorderCommand().size() + 1), REG_EXPAND_SZ);
         },
         Outcome::Started},
        {"template without %1",
         [](const CTestFileType& type) {
             CTestFileType::SetDefault(type.Extension(), type.ProgId());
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
    std::vector<std::unique_ptr<CTestFileType>> types;
    for (const auto& row : rows)
    {
        types.push_back(std::make_unique<CTestFileType>());
        row.registration(*types.back());
        const std::string name = "file" + types.back()->Extension();
        ASSERT_TRUE(CopyFileA(RecorderProgram().c_str(), tree.PathOf(name).c_str(), FALSE));
    }
    const auto onDisk = SnapshotTree(tree.Root());
    const CRecorderLog recorder;
    const auto session = StartWith({{"Directory", tree.Root()}, {"Filter", "*"}});
    const CDialogDriver& dialog = session->Dialog();
    const auto entries = session->Entries();
    ASSERT_EQ(entries.size(), std::size(rows));

    std::vector<Recording> expectedLaunches;
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        const auto& row = rows[i];
        SCOPED_TRACE(row.name);
        const std::string name = "file" + types[i]->Extension();
        const std::string path = tree.PathOf(name);
        const auto listed = std::find(entries.begin(), entries.end(), name);
        ASSERT_NE(listed, entries.end());
        dialog.SelectListItems(Results, {static_cast<int>(listed - entries.begin())});

        if (row.outcome == Outcome::Started)
        {
            dialog.Click(Open);
            expectedLaunches.push_back(
                {Quoted(RecorderProgram()) + " " + Quoted(path) + std::string(row.trailingBlanks, ' '), "c:\\"});
            std::sort(expectedLaunches.begin(), expectedLaunches.end(),
                      [](const Recording& a, const Recording& b) { return a.commandLine < b.commandLine; });
            EXPECT_EQ(recorder.WaitFor(expectedLaunches.size()), expectedLaunches);
            EXPECT_TRUE(NoMessageBox(*session));
        }
        else
        {
            dialog.PostClick(Open);
            EXPECT_EQ(AnswerNextBox(*session, IDOK), ExpectedMessage(row.outcome, types[i]->Extension(), path));
        }
    }
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
    EXPECT_EQ(recorder.Recordings(), expectedLaunches);
    EXPECT_EQ(SnapshotTree(tree.Root()), onDisk);
}
} // namespace
