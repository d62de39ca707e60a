// Searches as a user sees them: the sorted list, the status line, the size
// and date bounds, the controls while a search runs, and Stop.
#include "SorvaneTest.h"

#include "driver/HeldWalk.h"
#include "driver/SorvaneControls.h"
#include "support/FixtureTree.h"

#include <algorithm>
#include <functional>
#include <regex>
#include <set>

namespace
{
using namespace SorvaneId;

// Drives the real dialog against small file trees and compares the result list and the status line
// with what each query should find. For finished searches a test changes the query through
// SearchAfter, which returns once the search has ended, so the list can then be read without
// further waiting. The tests of a running search use a host whose walk stops before certain
// folders, which lets a test decide when the walk goes on. A tree has to be filled before the
// search that should find its files.
class SearchTest : public SorvaneTest
{
protected:
    // Changes the query, then waits for the one search that follows.
    static void SearchAfter(const CSorvaneSession& session, const std::function<void()>& change)
    {
        // The mark comes before the change: taken after it, the mark could land behind a quick
        // search, and the wait would then look for a second one that never comes.
        session.MarkStatus();
        change();
        if (!session.WaitForSearchSinceMark())
            throw CDriverError("no search followed the change");
    }
};

TEST_F(SearchTest, ListsMatchingFilesSortedWithTheirPathsBelowTheFolder)
{
    CFixtureTree tree;
    for (const char* file : {"b.txt",
                             "a.txt",
                             "C.log",
                             "ro.txt",
                             "sub\\x.txt",
                             "sub\\Z.TXT",
                             "sub\\deeper\\x.txt",
                             "sub\\deeper\\y.dat",
                             "hidden.txt",
                             "system.txt",
                             "hid\\inside.txt",
                             "sys\\inside.txt"})
        tree.AddFile(file, 10);
    tree.SetAttributes("ro.txt", FILE_ATTRIBUTE_READONLY);
    tree.SetAttributes("hidden.txt", FILE_ATTRIBUTE_HIDDEN);
    tree.SetAttributes("system.txt", FILE_ATTRIBUTE_SYSTEM);
    // The files inside get no attribute of their own, so their absence from the rows shows that a
    // hidden or system folder keeps its whole content out of the list. A read-only file, by
    // contrast, is listed.
    tree.SetAttributes("hid", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
    tree.SetAttributes("sys", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM);
    const std::string root = tree.Root();

    // Entries are relative to the row's folder: searching root\sub gives Z.TXT, not sub\Z.TXT.
    // Their order ignores case, with b.txt before C.log and sub\x.txt before sub\Z.TXT, where byte
    // order would put the capitals first. A closing backslash or blanks around the folder change
    // nothing, and an empty filter or a folder that does not exist gives an empty list.
    const struct
    {
        std::string folder;
        std::string filter;
        std::vector<std::string> entries;
    } rows[] = {
        // The suffix form of a pattern compares with case: Z.TXT is no *.txt.
        {root, "*.txt", {"a.txt", "b.txt", "ro.txt", "sub\\deeper\\x.txt", "sub\\x.txt"}},
        {root + "\\",
         "*",
         {"a.txt", "b.txt", "C.log", "ro.txt", "sub\\deeper\\x.txt", "sub\\deeper\\y.dat", "sub\\x.txt", "sub\\Z.TXT"}},
        {" \t" + root + " \t", "x.txt", {"sub\\deeper\\x.txt", "sub\\x.txt"}},
        {root, "", {}},
        {root + "\\sub", "*.TXT", {"Z.TXT"}},
        {root + "\\missing", "*", {}},
    };
    // One session serves the rows in turn, so an empty row also shows that old entries go: the
    // empty filter comes right after a row that leaves two.
    const auto session = StartWith({});
    for (const auto& row : rows)
    {
        SCOPED_TRACE("folder \"" + row.folder + "\", filter \"" + row.filter + "\"");
        SearchAfter(*session, [&] {
            session->Dialog().SetText(Folder, row.folder);
            session->Dialog().SetText(NamePattern, row.filter);
        });
        EXPECT_EQ(session->Entries(), row.entries);
        EXPECT_EQ(session->Status(), FilesFound(row.entries.size()));
    }
}

TEST_F(SearchTest, SizeBoundsAreStrictInTheChosenUnit)
{
    CFixtureTree tree;
    // Each limit used below comes with its neighbours: one byte less, the exact size and one byte
    // more. Larger than 1 KB leaves out 1024 and takes 1025; smaller than 2 KB takes 2047 and
    // leaves out 2048.
    const std::vector<std::uint64_t> sizes = {1023, 1024, 1025, 2047, 2048, 2049, 1048575, 1048576, 1048577};
    for (auto size : sizes)
        tree.AddFile("s" + std::to_string(size), size);
    const auto files = [](std::vector<std::uint64_t> chosen) {
        std::vector<std::string> names;
        for (auto size : chosen)
            names.push_back("s" + std::to_string(size));
        // The list sorts names as text, not as numbers: s1048575 comes before s2047.
        std::sort(names.begin(), names.end());
        return names;
    };

    // A fraction is dropped: 1.5 MB lists the file of 1048577 bytes, as 1 MB would, although 1.5
    // times 1048576 is 1572864. An empty limit, or one that is no number, such as abc, sets no
    // bound. Limits that cross, such as larger than 2 KB and smaller than 1 KB, list nothing.
    const struct
    {
        const char* larger;
        // Unit names count in either letter case, but the whole text has to match. Other text
        // means bytes: 2048 with "KB " and its trailing blank keeps the file of 2048 bytes out,
        // where 2048 KB would be 2097152 bytes and let the larger files in.
        const char* largerUnit;
        const char* smaller;
        const char* smallerUnit;
        std::vector<std::string> entries;
    } rows[] = {
        {"1", "KB", "", "KB", files({1025, 2047, 2048, 2049, 1048575, 1048576, 1048577})},
        {"", "KB", "2", "KB", files({1023, 1024, 1025, 2047})},
        {"1", "KB", "2", "KB", files({1025, 2047})},
        {"1024", "Bytes", "2048", "Bytes", files({1025, 2047})},
        {"1024", "bytes of any kind", "2048", "KB ", files({1025, 2047})},
        {"1.5", "MB", "", "MB", files({1048577})},
        {"", "MB", "1", "mb", files({1023, 1024, 1025, 2047, 2048, 2049, 1048575})},
        {"1", "kb", "1", "Mb", files({1025, 2047, 2048, 2049, 1048575})},
        {"0", "KB", "abc", "KB", files(sizes)},
        {"2", "KB", "1", "KB", {}},
    };
    const auto session = StartWith({{"Directory", tree.Root()}, {"Filter", "*"}});
    const CDialogDriver& dialog = session->Dialog();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string("larger than ") + row.larger + " " + row.largerUnit + ", smaller than " + row.smaller +
                     " " + row.smallerUnit);
        // The units' texts as typed; the size fields' changes start the search.
        dialog.SetText(LargerThanUnits, row.largerUnit);
        dialog.SetText(SmallerThanUnits, row.smallerUnit);
        SearchAfter(*session, [&] {
            dialog.SetText(LargerThan, row.larger);
            dialog.SetText(SmallerThan, row.smaller);
        });
        EXPECT_EQ(session->Entries(), row.entries);
        EXPECT_EQ(session->Status(), FilesFound(row.entries.size()));
    }
}

TEST_F(SearchTest, DateBoundsIncludeTheirOwnInstant)
{
    CFixtureTree tree;
    // The first three times stand around midnight of July 28. A Before date takes in the first
    // instant of its day but not the rest, so t2exact.txt is listed and t3late.txt, at 00:00:01,
    // is not.
    const struct
    {
        const char* name;
        SYSTEMTIME lastWrite; // UTC, compared with the pickers' values as they are
    } files[] = {
        {"t1early.txt", MakeTime(2023, 7, 27, 23, 59, 59)},
        {"t2exact.txt", MakeTime(2023, 7, 28)},
        {"t3late.txt", MakeTime(2023, 7, 28, 0, 0, 1)},
        {"t4aug.txt", MakeTime(2023, 8, 27, 12)},
        {"t5augend.txt", MakeTime(2023, 8, 28)},
        {"t6sep.txt", MakeTime(2023, 9, 1)},
    };
    for (const auto& file : files)
    {
        tree.AddFile(file.name);
        tree.SetLastWriteTime(file.name, file.lastWrite);
    }

    const auto session =
        StartWith({{"Directory", tree.Root()}, {"Filter", "*"}, {"UseBefore", "TRUE"}, {"Before", "7/28/2023"}});
    const CDialogDriver& dialog = session->Dialog();
    EXPECT_EQ(session->Entries(), (std::vector<std::string>{"t1early.txt", "t2exact.txt"}))
        << "Before from the settings file";

    // The click puts the picker's focus on the month, so that Up turns 7/28 into 8/28 and leaves
    // the day alone.
    SearchAfter(*session, [&] {
        dialog.PostClickAt(BeforeDate, {6, 5}); // the month field
        dialog.PostKey(BeforeDate, VK_UP);
    });
    EXPECT_TRUE(SameDateAndTime(dialog.Date(BeforeDate), MakeTime(2023, 8, 28))) << PrintTime(dialog.Date(BeforeDate));
    EXPECT_EQ(session->Entries(),
              (std::vector<std::string>{"t1early.txt", "t2exact.txt", "t3late.txt", "t4aug.txt", "t5augend.txt"}))
        << "Before moved on by a month with the Up key";

    // The date is set while the After box is still clear, so the click starts the search with the
    // right bound already in the picker.
    SearchAfter(*session, [&] {
        dialog.SetDate(AfterDate, MakeTime(2023, 7, 28));
        dialog.Click(UseAfter);
    });
    EXPECT_EQ(session->Entries(), (std::vector<std::string>{"t2exact.txt", "t3late.txt", "t4aug.txt", "t5augend.txt"}))
        << "After and Before together";

    SearchAfter(*session, [&] { dialog.Click(UseBefore); });
    EXPECT_EQ(session->Entries(),
              (std::vector<std::string>{"t2exact.txt", "t3late.txt", "t4aug.txt", "t5augend.txt", "t6sep.txt"}))
        << "After alone";

    SearchAfter(*session, [&] {
        dialog.SetDate(BeforeDate, MakeTime(2023, 7, 1));
        dialog.Click(UseBefore);
    });
    EXPECT_EQ(session->Entries(), std::vector<std::string>{}) << "After later than Before";
    EXPECT_EQ(session->Status(), "");
}

TEST_F(SearchTest, SeveralNamePatternsAndExclusionsOfFilesAndFolders)
{
    CFixtureTree tree;
    for (const char* file : {"a.cpp",
                             "a.h",
                             "a.tmp",
                             "readme.md",
                             "src\\main.cpp",
                             "src\\main.obj",
                             "src\\gen\\out.cpp",
                             "node_modules\\y.h",
                             "node_modules\\lib\\x.cpp"})
        tree.AddFile(file, 10);
    // An exclusion takes out files and whole folders at whatever depth: gen goes although it lies
    // in src, and node_modules takes lib\x.cpp with it. A plain folder name is compared without
    // case, as NODE_MODULES shows. Blanks around a semicolon do not count.
    const struct
    {
        const char* filter;
        const char* exclude;
        std::vector<std::string> entries;
    } rows[] = {
        {"*.cpp; *.h",
         "",
         {"a.cpp", "a.h", "node_modules\\lib\\x.cpp", "node_modules\\y.h", "src\\gen\\out.cpp", "src\\main.cpp"}},
        // A folder at the top and one below it, by name.
        {"*.cpp; *.h", "node_modules; gen", {"a.cpp", "a.h", "src\\main.cpp"}},
        {"*", "*.tmp;*.obj;NODE_MODULES", {"a.cpp", "a.h", "readme.md", "src\\gen\\out.cpp", "src\\main.cpp"}},
        // Nothing but blanks and ";" lists nothing.
        {" ; ", "", {}},
    };
    const auto session = StartWith({{"Directory", tree.Root()}});
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string("filter \"") + row.filter + "\", exclude \"" + row.exclude + "\"");
        SearchAfter(*session, [&] {
            session->Dialog().SetText(NamePattern, row.filter);
            session->Dialog().SetText(ExcludePattern, row.exclude);
        });
        EXPECT_EQ(session->Entries(), SortedAsListed(row.entries));
        EXPECT_EQ(session->Status(), FilesFound(row.entries.size()));
    }
}

// Hidden files and folders (dotfiles are hidden too under Wine) and system
// ones, which no search of the default lists.
TEST_F(SearchTest, HiddenAndSystemFilesAndFoldersAreSearchedOnRequest)
{
    CFixtureTree tree;
    for (const char* file :
         {"plain.txt", "hidden.txt", "system.txt", "hid\\inside.txt", "sys\\inside.txt", ".dot.txt", ".dotdir\\x.txt"})
        tree.AddFile(file, 10);
    tree.SetAttributes("hidden.txt", FILE_ATTRIBUTE_HIDDEN);
    tree.SetAttributes("system.txt", FILE_ATTRIBUTE_SYSTEM);
    tree.SetAttributes("hid", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
    tree.SetAttributes("sys", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM);
    const std::vector<std::string> everything = SortedAsListed(
        {"plain.txt", "hidden.txt", "system.txt", "hid\\inside.txt", "sys\\inside.txt", ".dot.txt", ".dotdir\\x.txt"});

    const auto session = StartWith({{"Directory", tree.Root()}, {"Filter", "*.txt"}});
    const CDialogDriver& dialog = session->Dialog();
    EXPECT_EQ(session->Entries(), std::vector<std::string>{"plain.txt"});

    SearchAfter(*session, [&] { dialog.Click(IncludeHidden); });
    EXPECT_EQ(session->Entries(), everything);
    EXPECT_EQ(session->Status(), FilesFound(everything.size()));
    // The save comes later than the search, hence the wait. It also lets TRUE reach the file
    // before the second click turns the option off again.
    EXPECT_TRUE(WaitUntil([] { return ReadSetting("IncludeHidden") == "TRUE"; }, Milliseconds(10000)));

    SearchAfter(*session, [&] { dialog.Click(IncludeHidden); });
    EXPECT_EQ(session->Entries(), std::vector<std::string>{"plain.txt"});
}

// A running search, watched for as long as a test needs: the real main
// dialog in the walk host, its walk waiting before each "hold" folder until
// the test lets it go on.
class RunningSearchTest : public SearchTest
{
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        for (const auto& file : m_files)
            m_tree.AddFile(file);
        // The settings must be on disk before the host starts: the search that these tests hold
        // takes its folder and filter from them.
        WriteSettings({{"Directory", m_tree.Root()}, {"Filter", "*"}});
        m_session = std::make_unique<CSorvaneSession>(StartHeldWalkHost(m_tree.Root()));
        m_held = std::make_unique<CHeldWalk>(m_session->Process().Id());
    }

    // Once the walk waits before a "hold" folder: the status line's text, the
    // folder it shows.
    std::string WaitUntilHeldShowingAHoldFolder(const std::set<std::string>& shownBefore = {}) const
    {
        if (!m_held->WaitUntilHeld())
            throw CDriverError("the walk did not reach a hold folder");
        // The match is against the whole text, so \hold3 counts and \hold3\more does not. One
        // digit is allowed: a folder named hold10 would not be recognised.
        const std::regex holdFolder(R"(\\hold\d)");
        std::string status;
        if (!WaitUntil(
                [&] {
                    // The status line can lag behind the walk, so it is read again until it fits.
                    // After the first release it may still show \hold1; with that text in
                    // shownBefore the wait goes on until another hold folder appears.
                    status = m_session->Status();
                    return std::regex_match(status, holdFolder) && shownBefore.count(status) == 0;
                },
                Milliseconds(10000)))
            throw CDriverError("the status line shows no new hold folder but " + status);
        return status;
    }

    // The tests count on three hold folders and on names that all end in .txt, since the last
    // search of the Stop test expects *.txt to find as many files as * does.
    const std::vector<std::string> m_files = {
        "a.txt", "hold1\\b.txt", "hold2\\c.txt", "hold3\\d.txt", "hold3\\more\\e.txt", "open\\f.txt"};
    CFixtureTree m_tree;
    std::unique_ptr<CSorvaneSession> m_session;
    std::unique_ptr<CHeldWalk> m_held; // released first: the host can then close
};

TEST_F(RunningSearchTest, OnlyStopTheFolderButtonTheSearchTextAndTheListStayEnabled)
{
    const CDialogDriver& dialog = m_session->Dialog();
    ASSERT_TRUE(m_held->WaitUntilHeld());
    for (int id : kQueryControls)
        EXPECT_FALSE(dialog.IsEnabled(id)) << "control " << id;
    for (int id : kActionButtons)
        EXPECT_FALSE(dialog.IsEnabled(id)) << "control " << id;
    for (int id : {Stop, Browse, SearchText, Results})
        EXPECT_TRUE(dialog.IsEnabled(id)) << "control " << id;

    m_held->ReleaseAll();
    ASSERT_TRUE(m_session->WaitForIdle());
    EXPECT_EQ(m_session->Status(), FilesFound(m_files.size()));
    for (int id : kActionButtons)
        EXPECT_FALSE(dialog.IsEnabled(id)) << "control " << id << " waits for a selection";
}

// Results arrive in a steady flow of messages; the status line must still
// move on with the walk, not stay on one folder until the end.
TEST_F(RunningSearchTest, TheStatusLineFollowsTheWalk)
{
    std::set<std::string> shown;
    // Passing the folders already shown makes each pass demand a new one, so a status line stuck
    // on \hold1 ends in an exception in the second pass. The set leaves open in which order the
    // walk meets the folders.
    for (int hold = 0; hold < 3; ++hold)
    {
        shown.insert(WaitUntilHeldShowingAHoldFolder(shown));
        m_held->Release();
    }
    ASSERT_TRUE(m_session->WaitForIdle());
    EXPECT_EQ(shown, (std::set<std::string>{"\\hold1", "\\hold2", "\\hold3"}));
    EXPECT_EQ(m_session->Status(), FilesFound(m_files.size()));
}

TEST_F(RunningSearchTest, StopEndsTheSearchKeepingTheEntriesFoundSoFar)
{
    const CDialogDriver& dialog = m_session->Dialog();
    // Past one hold folder, so that there are entries; held before the next.
    const std::string first = WaitUntilHeldShowingAHoldFolder();
    m_held->Release();
    const std::string second = WaitUntilHeldShowingAHoldFolder({first});
    ASSERT_TRUE(WaitUntil([&] { return dialog.ListCount(Results) > 0; }, Milliseconds(10000)));

    // Stop goes in while the walk is held. Released first, the walk could run through the
    // remaining folders before the click arrived.
    dialog.Click(Stop);
    m_held->ReleaseAll();
    ASSERT_TRUE(m_session->WaitForIdle());

    // Stop takes effect at the next directory entry: the first one of the
    // folder that the walk was about to open.
    const auto entries = m_session->Entries();
    // Drops the leading backslash of the status text and adds a closing one: \hold2 becomes
    // hold2\, the start of the entries in that folder.
    const std::string heldFolder = second.substr(1) + "\\";
    EXPECT_TRUE(std::none_of(entries.begin(), entries.end(), [&](const std::string& entry) {
        return entry.rfind(heldFolder, 0) == 0;
    })) << ::testing::PrintToString(entries);
    EXPECT_GT(entries.size(), 0u);
    EXPECT_LT(entries.size(), m_files.size()) << "the search ran to its end before Stop";
    EXPECT_EQ(m_session->Status(), FilesFound(entries.size()));
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
    std::vector<std::string> files = m_files;
    // std::includes needs both ranges sorted in the same way. It also counts copies, so an entry
    // listed twice would fail against a file named once.
    std::sort(files.begin(), files.end());
    EXPECT_TRUE(std::includes(files.begin(), files.end(), entries.begin(), entries.end()))
        << "only files of the tree, each once";
    for (int id : kActionButtons)
        EXPECT_FALSE(dialog.IsEnabled(id)) << "control " << id;

    // The stop request is spent: the next search runs to its end.
    SearchAfter(*m_session, [&] { dialog.SetText(NamePattern, "*.txt"); });
    // The hold folders must not stop this walk either, so ReleaseAll has to last beyond the search
    // it was called in.
    EXPECT_EQ(m_session->Status(), FilesFound(m_files.size()));
}
} // namespace
