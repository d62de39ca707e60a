// A settings folder that is a file, and settings files full of garbage: the
// program starts, shows sane fields, searches, and says nothing until an
// action cannot write its report.
#include "ActionsTest.h"

#include "support/FixtureTree.h"

#include <optional>
#include <random>

namespace
{
using namespace SorvaneId;

// The settings folder, the file in its place and what the file holds.
class SettingsFolderIsAFileTest : public ActionsTest
{
protected:
    // The folder itself has to go, not just its contents, because the file takes its very name.
    void SetUp() override
    {
        RemoveSettings(/*removeFolder=*/true);
        WriteFileBytes(SettingsFolder(), m_bytes);
    }
    // Frees the name again, since a file left here would keep later tests from creating the
    // folder.
    void TearDown() override { DeleteFileA(SettingsFolder().c_str()); }

    // Kept as a member because the test compares the file with it at the end.
    const std::string m_bytes = "a file where the settings folder belongs\r\n";
};

TEST_F(SettingsFolderIsAFileTest, TheProgramSearchesSilentlyAndOnlyAReportCannotBeWritten)
{
    CFixtureTree tree;
    tree.AddFile("a.txt", 3);
    tree.AddFile("sub\\b.txt", 5);
    CSorvaneSession session;
    ASSERT_TRUE(session.WaitForStartupSearch());
    const CDialogDriver& dialog = session.Dialog();
    // No settings can be read here, so these are the program's own defaults.
    for (int id : {LargerThanUnits, SmallerThanUnits})
        EXPECT_EQ(dialog.Text(id), "MB") << "control " << id;

    // The mark comes before both edits, so that the wait below cannot be satisfied by the search
    // that followed the start.
    session.MarkStatus();
    dialog.SetText(NamePattern, "*.txt");
    dialog.SetText(Folder, tree.Root());
    ASSERT_TRUE(session.WaitForSearchSinceMark());
    // The start-up save fell due before this search, and failed without a word.
    EXPECT_TRUE(NoMessageBox(session)) << "the start-up save failed with a word";
    EXPECT_EQ(session.Entries(), (std::vector<std::string>{"a.txt", "sub\\b.txt"}));
    EXPECT_EQ(session.Status(), FilesFound(2));

    dialog.SelectListItems(Results, {0, 1});
    dialog.SetText(SearchText, "x");
    // The first pair fixes the element type as int and const char*, which lets the second be
    // written as plain braces.
    for (const auto& [button, report] : {std::pair{int(Report), "report.txt"}, {int(TextForSearch), "find.txt"}})
    {
        dialog.PostClick(button);
        // The report's path leads through a file as if it were a folder, so creating it has to
        // fail.
        EXPECT_EQ(AnswerNextBox(session, IDOK), "Unable to create file: " + SettingsFolder() + "\\" + report);
    }
    // Neither the start-up save nor the two reports may have replaced or changed the file.
    EXPECT_EQ(ReadFileBytes(SettingsFolder()), m_bytes);
    // This fails for a missing file too: GetFileAttributesA then returns a value with all bits
    // set, the directory bit among them.
    EXPECT_EQ(GetFileAttributesA(SettingsFolder().c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

// The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on every
// run and a failure can be repeated. The count must be at least 1, because the first byte is
// overwritten.
std::string RandomBytes(size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    // Not a byte-order mark: the file stays in the system code page.
    bytes[0] = 'x';
    return bytes;
}

class GarbageSettingsTest : public ActionsTest
{
};

TEST_F(GarbageSettingsTest, TheProgramStartsWithSaneFields)
{
    const std::string longValue(100000, 'a');
    const struct
    {
        const char* name;
        std::string bytes;
        std::optional<std::string> folder; // nothing: any text on one line
        std::string filter;
        std::string smallerThan;
    } rows[] = {
        {"binary bytes before the section",
         RandomBytes(8192, 1) + "\r\n[CSorvaneDlg]\r\nFilter=*.dat\r\nSmallerThan=5\r\n",
         "",
         "*.dat",
         "5"},
        {"binary bytes only", RandomBytes(65536, 2), "", "", ""},
        {"binary bytes in values",
         "[CSorvaneDlg]\r\nDirectory=" + RandomBytes(300, 3) + "\r\nFilter=*.log\r\n",
         std::nullopt,
         "*.log",
         ""},
        {"no section", "Directory=C:\\windows\r\nFilter=*.txt\r\nSmallerThan=5\r\n", "", "", ""},
        {"a value of 100,000 characters",
         "[CSorvaneDlg]\r\nDirectory=" + longValue + "\r\nFilter=*.log\r\n",
         longValue.substr(0, 1022),
         "*.log",
         ""},
        {"lines of 100,000 characters without a key, as a key and as a section",
         "[" + longValue + "]\r\n" + longValue + "=1\r\n[CSorvaneDlg]\r\n" + longValue + "\r\n" + longValue +
             "=2\r\nFilter=*.log\r\n",
         "",
         "*.log",
         ""},
        {"duplicate keys",
         "[CSorvaneDlg]\r\nFilter=*.first\r\nFilter=*.second\r\nSmallerThan=1\r\nSmallerThan=2\r\n",
         "",
         "*.first",
         "1"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        RemoveSettings();
        // The result is not checked, as the call fails harmlessly when the folder already exists.
        CreateDirectoryA(SettingsFolder().c_str(), nullptr);
        WriteFileBytes(SettingsFilePath(), row.bytes);
        // Made inside the loop and after the file is written: each row needs a fresh start that
        // reads its own bytes, and the program is gone before the next row replaces them.
        CSorvaneSession session;
        ASSERT_TRUE(session.WaitForStartupSearch());
        const CDialogDriver& dialog = session.Dialog();
        const std::string folder = dialog.Text(Folder);
        // Random bytes in the value may hold a line break or a zero, so that row gives no exact
        // text and relies on the two checks that follow.
        if (row.folder)
        {
            EXPECT_EQ(folder, *row.folder);
        }
        // A value of 100,000 characters is expected to be cut to its first 1022, and no other row
        // may exceed that length either.
        EXPECT_LE(folder.size(), 1022u);
        EXPECT_EQ(folder.find_first_of("\r\n"), std::string::npos);
        // With duplicate keys the first one counts: *.first, not *.second, and 1, not 2, for
        // SmallerThan. Keys outside the section are ignored, which leaves both fields empty in the
        // row without one.
        EXPECT_EQ(dialog.Text(NamePattern), row.filter);
        EXPECT_EQ(dialog.Text(SmallerThan), row.smallerThan);
        for (int id : {LargerThanUnits, SmallerThanUnits})
            EXPECT_EQ(dialog.Text(id), "MB") << "control " << id;
        // No row sets a date filter on purpose, so a checked box would come from misread garbage.
        EXPECT_FALSE(dialog.IsChecked(UseBefore));
        EXPECT_FALSE(dialog.IsChecked(UseAfter));
        EXPECT_TRUE(NoMessageBox(session));
        EXPECT_TRUE(session.Process().IsRunning());
    }
}
} // namespace
