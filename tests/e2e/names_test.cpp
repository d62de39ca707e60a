// Names in every script, end to end: the real program lists, reports,
// searches, opens and deletes files whose names lie outside any one legacy
// code page, picks such a folder, and keeps it in its settings. This driver
// runs under UTF-8 itself (utf8_driver.manifest), so every string here is
// UTF-8 and the driver's narrow calls make and read the names as they are.
#include "ActionsTest.h"
#include "support/ScopeExit.h"

#include "driver/TopWindows.h"

#include <cstdio>

namespace
{
using namespace SorvaneId;

std::string Repeat(const std::string& text, int count)
{
    std::string repeated;
    for (int index = 0; index < count; ++index)
        repeated += text;
    return repeated;
}

const std::string kCjk80 = Repeat("字", 80) + ".txt"; // 244 bytes, the longest name Linux takes

struct NamedFile
{
    std::string name;
    bool holdsText; // holds "é" once
};

// Every name outside ASCII has a plain twin of as many characters, which
// "?" in a look-up of the mangled name would take for it.
const NamedFile kFiles[] = {
    {"Жизнь.txt", true},
    {"abcde.txt", false}, // Cyrillic
    {"Αλφα.txt", true},
    {"abcd.txt", false}, // Greek
    {"Łódź.txt", true},  // accented, outside windows-1252
    {"日本語.txt", true},
    {"abc.txt", false}, // CJK
    {"😀.txt", true},
    {"a.txt", false}, // beyond the 16-bit range
    {kCjk80, true},
    {Repeat("a", 80) + ".txt", false}, // 80 characters
    {"Папка\\日本語.txt", true},
    {"abcde\\abc.txt", false}, // inside such a folder
};

// The folder dialog's tree of folders.
constexpr int kFolderTree = 14145;

std::string DateAndTime(const SYSTEMTIME& time)
{
    char text[32];
    std::snprintf(text,
                  sizeof text,
                  "%04u/%02u/%2u\t%02u:%02u:%02u",
                  time.wYear,
                  time.wMonth,
                  time.wDay,
                  time.wHour,
                  time.wMinute,
                  time.wSecond);
    return text;
}

Strings Sorted(Strings strings)
{
    std::sort(strings.begin(), strings.end());
    return strings;
}

class NamesTest : public OpenedReportsTest
{
protected:
    // Each file a size and a last-write time of its own.
    static void MakeFiles(const CFixtureTree& tree)
    {
        int index = 0;
        for (const NamedFile& file : kFiles)
        {
            ++index;
            const std::string padding(static_cast<size_t>(index), '.');
            tree.AddFile(file.name); // with its folder
            WriteFileBytes(tree.PathOf(file.name), file.holdsText ? "café " + padding : "cafe " + padding);
            tree.SetLastWriteTime(file.name, LastWrite(index));
        }
    }

    static SYSTEMTIME LastWrite(int index)
    {
        return MakeTime(2020, 1 + index % 12, index, index, 2 * index, 3 * index);
    }

    static Strings AllNames()
    {
        Strings names;
        for (const NamedFile& file : kFiles)
            names.push_back(file.name);
        return names;
    }

    static size_t IndexOf(const std::string& name)
    {
        for (size_t index = 0; index < std::size(kFiles); ++index)
        {
            if (kFiles[index].name == name)
                return index;
        }
        throw CDriverError("no fixture file " + name);
    }
};

TEST_F(NamesTest, TheListShowsEveryNameWholeAndTheFilesInsideSuchAFolder)
{
    CFixtureTree tree;
    MakeFiles(tree);
    const auto session = StartOn(tree.Root());
    EXPECT_EQ(Sorted(session->Entries()), Sorted(AllNames()));
    EXPECT_EQ(session->Status(), FilesFound(std::size(kFiles)));
}

TEST_F(NamesTest, ReportAndTextSearchQueryEachFileItself)
{
    CFixtureTree tree;
    MakeFiles(tree);
    const auto session = StartOn(tree.Root());
    const Strings listed = session->Entries();
    Select(*session, listed);

    RunAction(*session, Report);
    Strings reportLines = {"*********  Sorvane Report *************", "NumFiles\t" + std::to_string(listed.size())};
    Strings fileLines;
    for (const std::string& name : listed)
    {
        const size_t index = IndexOf(name);
        fileLines.push_back(tree.PathOf(name) + "\t" +
                            std::to_string(5 + 1 + index + (kFiles[index].holdsText ? 1 : 0)) + "\t" +
                            DateAndTime(LastWrite(static_cast<int>(index) + 1)));
    }
    const std::string report = ReadFileBytes(ReportPath("report.txt")).value_or("");
    EXPECT_EQ(report.rfind(TextFileLines(reportLines), 0), 0u) << report;
    // The file lines follow the header's last line.
    const std::string header = "file\tsize\tDate\tTime\r\n";
    const auto lines = report.find(header);
    ASSERT_NE(lines, std::string::npos) << report;
    EXPECT_EQ(report.substr(lines + header.size()), TextFileLines(fileLines));

    session->Dialog().SetText(SearchText, "é");
    RunAction(*session, TextForSearch);
    Strings found = {"*********  Find Text Report **************", "search_text=\"é\"", "File\tStatus"};
    for (const std::string& name : listed)
    {
        if (kFiles[IndexOf(name)].holdsText)
            found.push_back(tree.PathOf(name) + "\tText found.");
    }
    EXPECT_EQ(ReadFileBytes(ReportPath("find.txt")), TextFileLines(found));
    EXPECT_EQ(m_recorder.WaitFor(2), (std::vector<Recording>{OpenedReport("find.txt"), OpenedReport("report.txt")}));
}

TEST_F(NamesTest, OpenStartsTheRegisteredProgramWithTheExactName)
{
    CFixtureTree tree;
    MakeFiles(tree);
    const auto session = StartOn(tree.Root());
    const Strings chosen = {"Жизнь.txt", "😀.txt", kCjk80, "Папка\\日本語.txt"};
    Select(*session, chosen);

    session->Dialog().Click(Open);
    std::vector<Recording> expected;
    for (const std::string& name : chosen)
        expected.push_back(Opened(tree.PathOf(name)));
    std::sort(expected.begin(), expected.end(), [](const Recording& a, const Recording& b) {
        return a.commandLine < b.commandLine;
    });
    EXPECT_EQ(m_recorder.WaitFor(expected.size()), expected);
    EXPECT_TRUE(NoMessageBox(*session));
}

TEST_F(NamesTest, DeleteRemovesExactlyTheSelectedFiles)
{
    CFixtureTree tree;
    MakeFiles(tree);
    const auto session = StartOn(tree.Root());
    const Strings chosen = {"Жизнь.txt", "Łódź.txt", "😀.txt", kCjk80, "Папка\\日本語.txt"};
    Select(*session, chosen);

    session->Dialog().PostClick(Delete);
    EXPECT_EQ(AnswerNextBox(*session, IDYES), "Are you sure that you want to permenantly delete 5 files");
    Strings kept;
    for (const NamedFile& file : kFiles)
    {
        if (std::find(chosen.begin(), chosen.end(), file.name) == chosen.end())
            kept.push_back(file.name);
    }
    const auto existing = [&] {
        Strings names;
        for (const NamedFile& file : kFiles)
        {
            if (FileExists(tree.PathOf(file.name)))
                names.push_back(file.name);
        }
        return names;
    };
    EXPECT_TRUE(WaitUntil([&] { return existing() == kept; }, Milliseconds(5000)))
        << "still there: " << ::testing::PrintToString(existing());
    EXPECT_TRUE(
        WaitUntil([&] { return session->IsIdle() && Sorted(session->Entries()) == Sorted(kept); }, Milliseconds(15000)))
        << "the list was not rebuilt";
    EXPECT_TRUE(NoMessageBox(*session));
}

TEST_F(NamesTest, TheFolderPickerReturnsAFolderWithSuchAName)
{
    // Wine's folder dialog preselects nothing below the temp folder, nor a
    // folder named outside ASCII: it opens on this parent, directly below C:,
    // and the user walks down to its one subfolder.
    const std::string root = "C:\\sorvane-e2e-names-" + std::to_string(GetCurrentProcessId());
    const std::string folder = root + "\\Папка 日本 😀";
    const CScopeExit removed([&] { RemoveTree(root); });
    for (const auto& path : {root, folder})
        ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr)) << path;
    WriteFileBytes(folder + "\\Жизнь.txt", "a");
    const auto session = StartOn(root);

    session->Dialog().PostClick(Browse);
    HWND picker = WaitForDialogWindow(session->Process().Id(), "Browse for Folder", Milliseconds(10000));
    ASSERT_NE(picker, nullptr);
    HWND tree = GetDlgItem(picker, kFolderTree);
    ASSERT_NE(tree, nullptr);
    const auto selected = [&] { return session->Dialog().TreeSelection(tree); };
    ASSERT_TRUE(WaitUntil([&] { return selected() == "sorvane-e2e-names-" + std::to_string(GetCurrentProcessId()); },
                          Milliseconds(10000)))
        << selected();
    for (const WORD key : {VK_RIGHT, VK_DOWN}) // open the folder, go to its first subfolder
    {
        PostMessageA(tree, WM_KEYDOWN, key, 1);
        PostMessageA(tree, WM_KEYUP, key, 1 | 0xC0000000u);
    }
    ASSERT_TRUE(WaitUntil([&] { return selected() == "Папка 日本 😀"; }, Milliseconds(10000))) << selected();
    session->MarkStatus();
    PostMessageA(GetDlgItem(picker, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([picker] { return !IsWindow(picker); }, Milliseconds(10000)));
    EXPECT_EQ(session->Dialog().Text(Folder), folder);
    ASSERT_TRUE(session->WaitForSearchSinceMark());
    EXPECT_EQ(session->Entries(), Strings{"Жизнь.txt"});
}

TEST_F(NamesTest, AFolderAndFilterWithSuchCharactersSurviveARestart)
{
    CFixtureTree tree;
    MakeFiles(tree);
    const std::string folder = tree.PathOf("Папка");
    {
        const auto session = StartWith({});
        session->MarkStatus();
        session->Dialog().SetText(Folder, folder);
        session->Dialog().SetText(NamePattern, "日本*");
        session->Dialog().SetText(SearchText, "é"); // arms the save
        ASSERT_TRUE(WaitUntil([&] { return ReadSetting("SearchText") == std::optional<std::string>("é"); },
                              Milliseconds(10000)));
        EXPECT_EQ(ReadSetting("Directory"), folder) << "stored in UTF-8";
        EXPECT_EQ(ReadSetting("Filter"), std::optional<std::string>("日本*"));
        kWaysToClose[0].close(session->Dialog());
        ASSERT_TRUE(session->Process().WaitForExit(Milliseconds(10000)));
    }
    const auto session = std::make_unique<CSorvaneSession>();
    ASSERT_TRUE(session->WaitForStartupSearch());
    EXPECT_EQ(session->Dialog().Text(Folder), folder);
    EXPECT_EQ(session->Dialog().Text(NamePattern), "日本*");
    EXPECT_EQ(session->Dialog().Text(SearchText), "é");
    EXPECT_EQ(session->Entries(), Strings{"日本語.txt"});
}

TEST_F(NamesTest, ASettingsFileInTheLegacyCodePageLoadsWholeAndItsValuesAreKeptInUtf8)
{
    CFixtureTree tree;
    ASSERT_TRUE(CreateDirectoryA(tree.PathOf("Café").c_str(), nullptr));
    WriteFileBytes(tree.PathOf("Café\\crème.txt"), "x");
    // The folder's path as windows-1252 bytes: its root is plain ASCII.
    const std::string legacyFolder = tree.Root() + "\\Caf\xe9";
    WriteFileBytes(SettingsFilePath(),
                   "[Other]\r\nNote=d\xe9j\xe0 vu\r\n[CSorvaneDlg]\r\nDirectory=" + legacyFolder +
                       "\r\nFilter=cr\xe8me*\r\nSearchText=\xa3 5\r\n");

    const auto session = std::make_unique<CSorvaneSession>();
    ASSERT_TRUE(session->WaitForStartupSearch());
    EXPECT_EQ(session->Dialog().Text(Folder), tree.PathOf("Café"));
    EXPECT_EQ(session->Dialog().Text(NamePattern), "crème*");
    EXPECT_EQ(session->Dialog().Text(SearchText), "£ 5");
    EXPECT_EQ(session->Entries(), Strings{"crème.txt"});
    ASSERT_TRUE(WaitUntil([] { return ReadSetting("RecursiveSearch").has_value(); }, Milliseconds(10000)));
    session->WaitForPostedMessages();
    const std::string text = ReadSettingsText().value_or("");
    EXPECT_EQ(text.rfind("[Other]\r\nNote=d\xe9j\xe0 vu\r\n[CSorvaneDlg]\r\nDirectory=" + tree.PathOf("Café") +
                             "\r\nFilter=crème*\r\nSearchText=£ 5\r\n",
                         0),
              0u)
        << text;
}
} // namespace

namespace
{
// Texts longer than the 1022 bytes that are read of a value or a field are
// shortened between characters: an odd cut would fall inside an "é".
TEST_F(NamesTest, TextsLongerThanTheReadLimitAreCutBetweenCharacters)
{
    const std::string stored = "a" + Repeat("é", 600);
    const auto session = StartWith({{"SearchText", stored}});
    EXPECT_EQ(session->Dialog().Text(SearchText), "a" + Repeat("é", 510));

    session->Dialog().SetText(SearchText, "b" + Repeat("é", 600));
    const std::string saved = "b" + Repeat("é", 510);
    EXPECT_TRUE(WaitUntil([&] { return ReadSetting("SearchText") == saved; }, Milliseconds(10000)))
        << ReadSetting("SearchText").value_or("(none)").size() << " bytes";
}
} // namespace
