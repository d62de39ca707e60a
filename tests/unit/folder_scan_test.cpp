/*
 * Checks the folder walk of a search against a fake folder tree, with no disk involved. The fakes
 * for tree, result list and status line write their calls to one shared log, so a test can compare
 * the order of calls between them as well as the entries listed. A typical test builds the tree,
 * sets bounds, exclusions or a stop on the Walk, calls Run once and then reads outcome, entries
 * and log. The deep tree test uses its own enumerator and status, because a log of so many folders
 * would be of no use.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "search/FolderScan.h"
#include "search/SearchQuery.h"
#include "text/Path.h"
#include "unit/FakeFolderTree.h"
#include "unit/RecordingSinks.h"

namespace
{

using Entries = std::vector<std::string>;

// One walk over a fake tree, every call of it in one log.
struct Walk
{
    ScanOutcome Run(const char* folder, const char* namePattern = "*")
    {
        query.folder = folder;
        query.namePattern = namePattern;
        const ScanContext context{tree, results, status, stop};
        return ScanFolder(context, query);
    }

    // Members are initialised in the order they are declared, so the log must stay ahead of the
    // three fakes built on it.
    CCallLog log;
    CFakeFolderTree tree{log};
    CRecordingResults results{log};
    CRecordingStatus status{log};
    // Its bounds and encoding; Run sets the folder and the name pattern.
    SearchQuery query;
    std::atomic<bool> stop{false};
};

bool EndsWith(const std::string& text, const std::string& tail)
{
    // The length is tested first, since the subtraction would wrap round for a text shorter than
    // the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// After a walk of C:\data holding f.txt and d\g.txt: both listed and d
// entered, or neither, with nothing shown.
void ExpectListedOrSkipped(Walk& walk, bool listed)
{
    if (listed)
    {
        EXPECT_EQ(walk.results.Entries(), (Entries{"f.txt", "d\\g.txt"}));
        EXPECT_EQ(walk.log.Lines("open"), "open C:\\data\\*\nopen C:\\data\\d\\*\n");
    }
    else
    {
        EXPECT_EQ(walk.results.Entries(), Entries{});
        EXPECT_EQ(walk.log.Lines("open"), "open C:\\data\\*\n");
        EXPECT_EQ(walk.log.Lines("write"), "");
    }
}

TEST(ScanFolder, WalksDepthFirstListingRelativePathsAndShowingTheSubfolder)
{
    Walk walk;
    walk.tree.AddFolder("C:\\data", {File("report.doc"), Dir("letters"), File("z.txt")});
    walk.tree.AddFolder("C:\\data\\letters", {Dir("old"), File("note.txt")});
    walk.tree.AddFolder("C:\\data\\letters\\old", {File("report.doc")});

    EXPECT_TRUE(walk.Run("C:\\data").complete);

    // The status is read once, after the start folder has opened, and its text is the base of the
    // later writes. A subfolder is shown before it is opened, and on the way back the parent's
    // text is written again, so the last write restores what was there at the start. The count is
    // asked for before each add and gives the entries so far. Entries are taken in the order
    // found: letters is walked to its end before z.txt is listed.
    EXPECT_EQ(walk.log.Text(),
              "clear\n"
              "open C:\\data\\*\n"
              "read 260 \n"
              "count 0\n"
              "add report.doc\n"
              "write \\letters\n"
              "open C:\\data\\letters\\*\n"
              "write \\letters\\old\n"
              "open C:\\data\\letters\\old\\*\n"
              "count 1\n"
              "add letters\\old\\report.doc\n"
              "close C:\\data\\letters\\old\\*\n"
              "write \\letters\n"
              "count 2\n"
              "add letters\\note.txt\n"
              "close C:\\data\\letters\\*\n"
              "write \n"
              "count 3\n"
              "add z.txt\n"
              "close C:\\data\\*\n");
    EXPECT_EQ(walk.tree.OpenEnumerations(), 0);
}

TEST(ScanFolder, BuildsTheEnumerationPatternFromTheTrimmedFolder)
{
    const struct
    {
        const char* label;
        const char* folder;
        const char* opens;
    } rows[] = {
        {"plain", "C:\\data", "open C:\\data\\*\nopen C:\\data\\sub\\*\n"},
        {"final backslash", "C:\\data\\", "open C:\\data\\*\nopen C:\\data\\sub\\*\n"},
        {"blank and tab around", " C:\\data\t", "open C:\\data\\*\nopen C:\\data\\sub\\*\n"},
        {"empty", "", "open *\nopen sub\\*\n"},
        {"blanks only", " \t ", "open *\nopen sub\\*\n"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        Walk walk;
        for (const std::string root : {"C:\\data", ""})
        {
            // Both roots stand in the same tree, so the folder text of the row alone decides which
            // is walked. JoinPath gives C:\data\sub for the first root and plain sub for the empty
            // one, which matches the patterns expected in the opens.
            walk.tree.AddFolder(root, {File("a.txt"), Dir("sub")});
            walk.tree.AddFolder(JoinPath(root.c_str(), "sub").Text(), {File("b.txt")});
        }
        EXPECT_TRUE(walk.Run(row.folder).complete);
        EXPECT_EQ(walk.log.Lines("open"), row.opens);
        EXPECT_EQ(walk.results.Entries(), (Entries{"a.txt", "sub\\b.txt"}));
    }
}

// Unless the query includes hidden entries; device entries are skipped even then.
TEST(ScanFolder, ListsEachFileWithTheSizeAndTimeOfItsEnumeration)
{
    Walk walk;
    FakeEntry dated = File("dated.txt", 5000000000ull);
    dated.lastWriteTime = 133330214430000000ull;
    walk.tree.AddFolder("C:\\data", {File("empty.txt"), dated, Dir("sub")});
    FakeEntry deeper = File("deeper.txt", 1);
    deeper.lastWriteTime = 1;
    walk.tree.AddFolder("C:\\data\\sub", {deeper});
    walk.Run("C:\\data");
    EXPECT_EQ(walk.results.Entries(), (Entries{"empty.txt", "dated.txt", "sub\\deeper.txt"}));
    // Pairs of size and time, in the order of the entries. The first pair shows that zeros are
    // passed on like other values, and the second holds a size that does not fit in 32 bits.
    const std::vector<std::pair<uint64_t, uint64_t>> facts = {{0, 0}, {5000000000ull, 133330214430000000ull}, {1, 1}};
    EXPECT_EQ(walk.results.Facts(), facts);
}

TEST(ScanFolder, SkipsHiddenSystemDeviceAndCompressedFilesAndFolders)
{
    const struct
    {
        uint32_t attributes;
        bool listed;
        // Expected when the query includes hidden entries. One of the bits 0x2, 0x4, 0x40 or 0x800
        // is enough to skip an entry by default; with hidden entries included only 0x40 still
        // does. So 0x806 changes from skipped to listed, while 0x42 stays out because of its 0x40.
        bool listedWithHidden;
    } rows[] = {
        {0x0, true, true},
        {0x1, true, true},
        {0x20, true, true},
        {0x80, true, true},
        {0x100, true, true},
        {0x400, true, true},
        {0x2000, true, true},
        {0x2, false, true},
        {0x4, false, true},
        {0x40, false, false},
        {0x800, false, true},
        {0x22, false, true},
        {0x821, false, true},
        {0x806, false, true},
        {0x42, false, false},
    };
    for (const auto& row : rows)
    {
        for (const bool includeHidden : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "attributes 0x" << std::hex << row.attributes
                                            << (includeHidden ? ", hidden included" : ""));
            Walk walk;
            walk.query.includeHidden = includeHidden;
            walk.tree.AddFolder("C:\\data", {File("f.txt", 0, row.attributes), Dir("d", row.attributes)});
            walk.tree.AddFolder("C:\\data\\d", {File("g.txt")});

            const ScanOutcome outcome = walk.Run("C:\\data");

            EXPECT_TRUE(outcome.complete);
            // A folder skipped for its attributes was passed over by choice, so it must not count
            // as one that could not be read.
            EXPECT_EQ(outcome.unreadFolders, 0);
            ExpectListedOrSkipped(walk, includeHidden ? row.listedWithHidden : row.listed);
        }
    }
}

TEST(ScanFolder, SkipsOnlyTheDotAndDotDotEntries)
{
    Walk walk;
    // Just the exact names "." and ".." are passed over. A test for a leading dot would lose all
    // four of these entries, and with .cfg the file below it.
    walk.tree.AddFolder("C:\\data", {File(".profile"), File("..."), File("..a"), Dir(".cfg")});
    walk.tree.AddFolder("C:\\data\\.cfg", {File("x")});

    EXPECT_TRUE(walk.Run("C:\\data").complete);

    EXPECT_EQ(walk.log.Lines("open"), "open C:\\data\\*\nopen C:\\data\\.cfg\\*\n");
    EXPECT_EQ(walk.results.Entries(), (Entries{".profile", "...", "..a", ".cfg\\x"}));
}

// Several name patterns, and exclusions of files and of folders at any depth:
// an excluded folder is neither opened nor shown, and no link by an excluded
// name is looked up; one that could not be read is then not counted.
TEST(ScanFolder, ListsNamesOfAnyPatternAndEntersNoExcludedFolder)
{
    // The folder locked is listed in its parent but has no contents in the fake tree, so its open
    // fails and makes the one unread folder of these rows. The link is opened under its own path,
    // not under that of its target.
    const char* const everyOpen = "open C:\\data\\*\n"
                                  "open C:\\data\\locked\\* failed\n"
                                  "open C:\\data\\node_modules\\*\n"
                                  "open C:\\data\\src\\*\n"
                                  "open C:\\data\\src\\.git\\*\n"
                                  "open C:\\data\\src\\BUILD\\*\n"
                                  "open C:\\data\\src\\BUILD\\link\\*\n";
    const struct
    {
        const char* filter;
        const char* exclude;
        Entries entries;
        const char* opens;
        long long unreadFolders;
        // False when the link inside BUILD is not looked up, either because BUILD is excluded and
        // so not entered, or because the link's own name is excluded.
        bool linkIdentified;
    } rows[] = {
        {"*.cpp;*.h",
         "",
         {"a.cpp", "a.h", "node_modules\\x.cpp", "src\\main.cpp", "src\\.git\\hook.h", "src\\BUILD\\gen.cpp"},
         everyOpen,
         1,
         true},
        // Folding and the suffix form's case hold for exclusions as well.
        {"*",
         "*.tmp; node_modules ;.git;locked;build",
         {"a.cpp", "a.h", "b.txt", "src\\main.cpp", "src\\main.obj"},
         "open C:\\data\\*\n"
         "open C:\\data\\src\\*\n",
         0,
         false},
        {"*.cpp; *.obj",
         "*.obj;.git;link;*.CPP",
         {"a.cpp", "node_modules\\x.cpp", "src\\main.cpp", "src\\BUILD\\gen.cpp"},
         "open C:\\data\\*\n"
         "open C:\\data\\locked\\* failed\n"
         "open C:\\data\\node_modules\\*\n"
         "open C:\\data\\src\\*\n"
         "open C:\\data\\src\\BUILD\\*\n",
         1,
         false},
        // Exclusions that match only files enter every folder.
        {"*.h", "*.cpp;*.obj", {"a.h", "src\\.git\\hook.h"}, everyOpen, 1, true},
    };
    // In the second row the blanks around node_modules are dropped and build matches BUILD. In the
    // third, *.obj stands in both lists and the exclusion wins, so main.obj is left out, while
    // *.CPP removes nothing because a suffix pattern minds the case.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string("filter \"") + row.filter + "\" exclude \"" + row.exclude + "\"");
        Walk walk;
        walk.tree.AddFolder(
            "C:\\data",
            {File("a.cpp"), File("a.h"), File("a.tmp"), File("b.txt"), Dir("locked"), Dir("node_modules"), Dir("src")});
        walk.tree.AddFolder("C:\\data\\node_modules", {File("x.cpp")});
        walk.tree.AddFolder("C:\\data\\src", {File("main.cpp"), File("main.obj"), Dir(".git"), Dir("BUILD")});
        walk.tree.AddFolder("C:\\data\\src\\.git", {File("hook.h")});
        walk.tree.AddFolder("C:\\data\\src\\BUILD", {File("gen.cpp"), Link("link")});
        walk.tree.AddLink("C:\\data\\src\\BUILD\\link", "C:\\empty");
        walk.tree.AddFolder("C:\\empty", {});
        walk.query.excludePattern = row.exclude;

        const ScanOutcome outcome = walk.Run("C:\\data", row.filter);

        EXPECT_TRUE(outcome.complete);
        EXPECT_EQ(outcome.unreadFolders, row.unreadFolders);
        EXPECT_EQ(walk.results.Entries(), row.entries);
        EXPECT_EQ(walk.log.Lines("open"), row.opens);
        EXPECT_EQ(walk.log.Lines("identify") != "", row.linkIdentified);
        // The status line shows a folder when, and only when, it is entered.
        for (const std::string folder : {"\\locked", "\\node_modules", "\\src\\.git", "\\src\\BUILD"})
        {
            // Compares two yes-or-no answers, so it holds for entered and excluded folders alike.
            // An open that fails is logged too: locked is shown although its contents cannot be
            // read.
            EXPECT_EQ(walk.log.Lines("write " + folder) != "", walk.log.Lines("open C:\\data" + folder + "\\*") != "")
                << folder;
        }
    }
}

TEST(ScanFolder, KeepsBlanksAtTheEdgesOfFoundNames)
{
    Walk walk;
    walk.tree.AddFolder("C:\\data", {Dir(" old")});
    walk.tree.AddFolder("C:\\data\\ old", {Dir("x ")});
    walk.tree.AddFolder("C:\\data\\ old\\x ", {Dir("y"), File(" a.txt ")});
    walk.tree.AddFolder("C:\\data\\ old\\x \\y", {File("b.txt")});

    // The blanks around the start folder are trimmed, those in names found below it are not.
    // Trimming a found name would open a different folder: " old" would become "old", which this
    // tree does not hold.
    EXPECT_TRUE(walk.Run(" C:\\data ").complete);

    EXPECT_EQ(walk.log.Lines("open"),
              "open C:\\data\\*\n"
              "open C:\\data\\ old\\*\n"
              "open C:\\data\\ old\\x \\*\n"
              "open C:\\data\\ old\\x \\y\\*\n");
    EXPECT_EQ(walk.log.Lines("write"),
              "write \\ old\nwrite \\ old\\x \nwrite \\ old\\x \\y\n"
              "write \\ old\\x \nwrite \\ old\nwrite \n");
    EXPECT_EQ(walk.results.Entries(), (Entries{" old\\x \\y\\b.txt", " old\\x \\ a.txt "}));
}

TEST(ScanFolder, SkipsASubfolderThatCannotBeEnumeratedAndGoesOn)
{
    Walk walk;
    walk.tree.AddFolder("C:\\data", {Dir("locked"), Dir("open"), File("a.txt")});
    walk.tree.AddFolder("C:\\data\\open", {File("b.txt")});

    const ScanOutcome outcome = walk.Run("C:\\data");

    EXPECT_TRUE(outcome.complete);
    EXPECT_EQ(outcome.unreadFolders, 1);

    // The name locked is shown before the open is tried, so a failed open must also be followed by
    // a write that restores the parent's text. The walk then goes on with the next entry of the
    // same folder.
    EXPECT_EQ(walk.log.Text(),
              "clear\n"
              "open C:\\data\\*\n"
              "read 260 \n"
              "write \\locked\n"
              "open C:\\data\\locked\\* failed\n"
              "write \n"
              "write \\open\n"
              "open C:\\data\\open\\*\n"
              "count 0\n"
              "add open\\b.txt\n"
              "close C:\\data\\open\\*\n"
              "write \n"
              "count 1\n"
              "add a.txt\n"
              "close C:\\data\\*\n");
}

// Folders below the start folder that cannot be enumerated, or whose name
// has no exact form, are counted wherever they lie; skipped entries and files
// without a name are not folders that could not be read.
TEST(ScanFolder, CountsTheFoldersThatCouldNotBeRead)
{
    Walk walk;
    walk.tree.AddFolder("C:\\data",
                        {Dir("locked"),
                         Dir(""),
                         File(""),
                         Dir("", kAttributeHidden),
                         Dir("sub"),
                         Dir("hidden", kAttributeHidden),
                         File("a.txt")});
    // The four counted are locked and the nameless folder in C:\data, and gone and the nameless
    // folder in sub. The two hidden folders are skipped before their names or contents matter, and
    // a nameless file is dropped without being counted.
    walk.tree.AddFolder("C:\\data\\sub", {Dir("gone"), File("b.txt"), Dir("")});

    const ScanOutcome outcome = walk.Run("C:\\data");

    EXPECT_TRUE(outcome.complete);
    EXPECT_EQ(outcome.unreadFolders, 4);
    EXPECT_EQ(walk.results.Entries(), (Entries{"sub\\b.txt", "a.txt"}));
    EXPECT_EQ(walk.log.Lines("open"),
              "open C:\\data\\*\n"
              "open C:\\data\\locked\\* failed\n"
              "open C:\\data\\sub\\*\n"
              "open C:\\data\\sub\\gone\\* failed\n");
}

TEST(ScanFolder, CountsTheFoldersMetBeforeAStop)
{
    Walk walk;
    walk.tree.AddFolder("C:\\data", {Dir("locked"), File("a.txt"), Dir("never")});
    // The stop rises when a.txt is added. The folder named never has no contents in the tree, so
    // reaching it would raise the count to 2; the 1 expected is locked, met before the stop.
    walk.results.StopAfter(1, walk.stop);

    const ScanOutcome outcome = walk.Run("C:\\data");

    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.unreadFolders, 1);
}

TEST(ScanFolder, AMissingFolderEmptiesTheListAndTouchesNothingElse)
{
    Walk walk;
    walk.results.Entries() = {"left from the last search"};

    const ScanOutcome outcome = walk.Run("C:\\missing");

    EXPECT_TRUE(outcome.complete);
    EXPECT_EQ(outcome.unreadFolders, 0);

    // The list is cleared before the start folder is opened, so old results go even when the open
    // fails. The status is neither read nor written then, and the outcome is complete with no
    // unread folder: the count covers only folders below the start.
    EXPECT_EQ(walk.log.Text(), "clear\nopen C:\\missing\\* failed\n");
    EXPECT_EQ(walk.results.Entries(), Entries{});
}

// Names of 255 three-byte characters, the longest a folder holds, are listed
// and entered whole.
TEST(ScanFolder, ListsAndEntersNamesOfTheLongestLength)
{
    std::string longest;
    // Each round adds one character of three bytes, so the name reaches 255 * 3 = 765 bytes. The
    // file inside the folder of that name then has a relative path of 765 + 1 + 765 = 1531 bytes,
    // which must come through uncut.
    for (int unit = 0; unit < 255; ++unit)
        longest += "\xe5\xad\x97";
    ASSERT_EQ(longest.size(), kMaxNameBytes);
    Walk walk;
    walk.query.encoding = NameEncoding::Utf8;
    walk.tree.AddFolder("C:\\data", {File(longest), Dir(longest)});
    walk.tree.AddFolder("C:\\data\\" + longest, {File(longest)});

    EXPECT_TRUE(walk.Run("C:\\data").complete);

    EXPECT_EQ(walk.results.Entries(), (Entries{longest, longest + "\\" + longest}));
}

// Answers every folder with one subfolder "d" down to a given depth, where
// the last folder holds one file: a chain as deep as memory allows.
class CFolderChain : public IFolderEnumerator
{
public:
    explicit CFolderChain(int depth) : m_depth(depth) {}

    std::unique_ptr<IFolderEnumeration> Open(const char*) override
    {
        // m_open is both the number of open enumerations and the current depth. This works only
        // because the walk keeps each parent open while it is below it; were parents closed early,
        // the chain would not reach its last folder. With a depth of 2 the first two opens give
        // "d" and the third gives the file.
        return std::make_unique<CLevel>(*this, ++m_open > m_depth);
    }
    // It holds no link.
    bool Identify(const char*, FolderIdentity&) override { return false; }
    int OpenEnumerations() const { return m_open; }

private:
    class CLevel : public IFolderEnumeration
    {
    public:
        CLevel(CFolderChain& chain, bool last) : m_chain(chain), m_last(last) {}
        // Lowers the count raised in Open. The level refers to its chain, so the chain must
        // outlive its enumerations.
        ~CLevel() override { --m_chain.m_open; }
        bool Next(FolderEntry& entry) override
        {
            // One entry for each level: the second call ends the enumeration, which sends the walk
            // back up to the parent.
            if (m_given)
                return false;
            m_given = true;
            // The buffer belongs to the caller, and every field of the entry is set here so that
            // nothing is left over from an earlier one.
            std::snprintf(entry.name, sizeof entry.name, "%s", m_last ? "last.txt" : "d");
            entry.attributes = m_last ? 0 : kAttributeDirectory;
            entry.size = 0;
            entry.lastWriteTime = 0;
            return true;
        }

    private:
        CFolderChain& m_chain;
        bool m_last;
        bool m_given = false;
    };

    int m_depth;
    int m_open = 0;
};

// Deeper than any thread's stack would take a walk that recursed.
TEST(ScanFolder, WalksATreeOfAnyDepthToItsLastFile)
{
    constexpr int kDepth = 200000;
    CFolderChain chain(kDepth);
    CCallLog log;
    CRecordingResults results(log);
    // Unlogged: the status changes twice for every folder.
    class CStatus : public IProgressSink
    {
    public:
        int Capacity() override { return kRecordingStatusCapacity; }
        void ReadStatus(char* buffer, int) override { buffer[0] = '\0'; }
        void WriteStatus(const char* text) override { m_text = text; }
        const std::string& Text() const { return m_text; }

    private:
        // Starts as a text the walk does not write, so the empty status expected at the end proves
        // that the original text was written back and not merely left alone.
        std::string m_text = "unwritten";
    } status;
    std::atomic<bool> stop{false};
    SearchQuery query;
    query.folder = "C:\\data";
    query.namePattern = "*";
    const ScanContext context{chain, results, status, stop};

    const ScanOutcome outcome = ScanFolder(context, query);

    EXPECT_TRUE(outcome.complete);
    std::string expected;
    // Builds the relative path of the only file: one "d\" for each of the 200000 folders below the
    // start, 400000 characters in all, followed by the file name.
    for (int level = 0; level < kDepth; ++level)
        expected += "d\\";
    EXPECT_EQ(results.Entries(), Entries{expected + "last.txt"});
    EXPECT_EQ(chain.OpenEnumerations(), 0);
    EXPECT_EQ(status.Text(), "");
}

// Links back onto the current path (to the folder itself, to its parent, two
// levels up, and a loop through two links) are passed over; a link off the
// path is followed and its files listed under its own path. Identities are
// taken only for links and, once each, for the folders above them.
TEST(ScanFolder, FollowsALinkOffThePathButNoneBackOntoIt)
{
    Walk walk;
    walk.tree.AddFolder("C:\\data", {Dir("a"), Dir("b"), Dir("x"), Dir("y")});
    walk.tree.AddFolder("C:\\data\\a", {File("f.txt"), Link("self"), Link("up"), Link("sib"), Dir("deeper")});
    walk.tree.AddLink("C:\\data\\a\\self", "C:\\data\\a");
    walk.tree.AddLink("C:\\data\\a\\up", "C:\\data");
    walk.tree.AddLink("C:\\data\\a\\sib", "C:\\data\\b");
    walk.tree.AddFolder("C:\\data\\a\\deeper", {Link("up2")});
    walk.tree.AddLink("C:\\data\\a\\deeper\\up2", "C:\\data");
    walk.tree.AddFolder("C:\\data\\b", {File("g.txt")});
    walk.tree.AddFolder("C:\\data\\x", {Link("l1"), File("xf.txt")});
    walk.tree.AddLink("C:\\data\\x\\l1", "C:\\data\\y");
    walk.tree.AddFolder("C:\\data\\y", {Link("l2"), File("yf.txt")});
    walk.tree.AddLink("C:\\data\\y\\l2", "C:\\data\\x");

    const ScanOutcome outcome = walk.Run("C:\\data\\");

    EXPECT_TRUE(outcome.complete);
    EXPECT_EQ(outcome.unreadFolders, 0);
    // Files of b appear twice, once through a\sib and once directly: only folders on the current
    // path are refused, not folders visited before. In x the link l1 leads into y, where l2 would
    // lead back to x and is passed over; starting from y the same happens the other way round.
    EXPECT_EQ(
        walk.results.Entries(),
        (Entries{"a\\f.txt", "a\\sib\\g.txt", "b\\g.txt", "x\\l1\\yf.txt", "x\\xf.txt", "y\\l2\\xf.txt", "y\\yf.txt"}));
    EXPECT_EQ(walk.log.Lines("identify"),
              "identify C:\\data\\a\\self\n"
              "identify C:\\data\\\n"
              "identify C:\\data\\a\n"
              "identify C:\\data\\a\\up\n"
              "identify C:\\data\\a\\sib\n"
              "identify C:\\data\\a\\deeper\\up2\n"
              "identify C:\\data\\x\\l1\n"
              "identify C:\\data\\x\n"
              "identify C:\\data\\x\\l1\\l2\n"
              "identify C:\\data\\y\\l2\n"
              "identify C:\\data\\y\n"
              "identify C:\\data\\y\\l2\\l1\n");
    // Nothing is shown for a link passed over.
    EXPECT_EQ(walk.log.Lines("write \\a\\"), "write \\a\\sib\nwrite \\a\\deeper\n");
    EXPECT_EQ(walk.tree.OpenEnumerations(), 0);
}

// A folder's identity is its volume and its file index together.
TEST(ScanFolder, EntersALinkToAnotherVolumeWhoseFileIndexIsAnAncestors)
{
    Walk walk;
    walk.tree.AddFolder("C:\\data", {Link("other")});
    walk.tree.AddLink("C:\\data\\other", "D:\\vol");
    walk.tree.AddFolder("D:\\vol", {File("f.txt")}, 8);
    FolderIdentity data{}, other{};
    ASSERT_TRUE(walk.tree.Identify("C:\\data", data));
    ASSERT_TRUE(walk.tree.Identify("D:\\vol", other));
    // Establishes the premise: both folders have the same file index. Without it the link would be
    // entered even if the walk compared the index alone, and the test would prove nothing.
    ASSERT_EQ(data.file, other.file);

    EXPECT_TRUE(walk.Run("C:\\data").complete);

    EXPECT_EQ(walk.results.Entries(), Entries{"other\\f.txt"});
}

// A link whose folder cannot be opened is a folder that could not be read.
TEST(ScanFolder, CountsALinkThatLeadsNowhere)
{
    Walk walk;
    walk.tree.AddFolder("C:\\data", {Link("dangling"), Link("unknown"), File("a.txt")});
    // The link dangling has a target that is not in the tree, and unknown has no target at all.
    // Each counts as one unread folder, and neither is shown or opened, since the lookup fails
    // before that.
    walk.tree.AddLink("C:\\data\\dangling", "C:\\gone");

    const ScanOutcome outcome = walk.Run("C:\\data");

    EXPECT_TRUE(outcome.complete);
    EXPECT_EQ(outcome.unreadFolders, 2);
    EXPECT_EQ(walk.results.Entries(), Entries{"a.txt"});
    EXPECT_EQ(walk.log.Lines("open"), "open C:\\data\\*\n");
    EXPECT_EQ(walk.log.Lines("write"), "");
}

TEST(ScanFolder, AnEnumerationErrorEndsOnlyThatFolderAsComplete)
{
    Walk walk;
    walk.tree.AddFolder("C:\\data", {Dir("a"), File("z.txt")});
    walk.tree.AddFolder("C:\\data\\a", {File("1.txt"), File("2.txt"), File("3.txt")});
    // 1.txt was read before the error and stays listed, while 2.txt and 3.txt are lost. The walk
    // returns to C:\data, still lists z.txt and reports itself complete; the enumeration that
    // failed must be closed like the others.
    walk.tree.FailAfter("C:\\data\\a", 3);

    EXPECT_TRUE(walk.Run("C:\\data").complete);

    EXPECT_EQ(walk.results.Entries(), (Entries{"a\\1.txt", "z.txt"}));
    EXPECT_EQ(walk.tree.OpenEnumerations(), 0);
}

TEST(ScanFolder, AnEmptyPatternListsNothingButWalksEveryFolder)
{
    Walk walk;
    walk.tree.AddFolder("C:\\data", {File("a.txt"), Dir("sub")});
    walk.tree.AddFolder("C:\\data\\sub", {File("b.txt"), Dir("deeper")});
    walk.tree.AddFolder("C:\\data\\sub\\deeper", {File("c.txt")});

    EXPECT_TRUE(walk.Run("C:\\data", "").complete);

    EXPECT_EQ(walk.log.Lines("open"), "open C:\\data\\*\nopen C:\\data\\sub\\*\nopen C:\\data\\sub\\deeper\\*\n");
    // No file name matches, so the list is not even asked for its count. Folders are entered all
    // the same, because the name pattern applies to files only.
    EXPECT_EQ(walk.log.Lines("count"), "");
    EXPECT_EQ(walk.log.Lines("add"), "");
}

TEST(ScanFolder, TestsTheNameBeforeTheCountAndTheCountBeforeTheBounds)
{
    Walk walk;
    walk.query.smallerThan = 100;
    walk.tree.AddFolder("C:\\data", {File("a.doc"), File("big.txt", 500), File("small.txt", 5)});

    EXPECT_TRUE(walk.Run("C:\\data", "*.txt").complete);

    // a.doc fails on its name and causes no call. big.txt matches, so the count is asked for, and
    // then its 500 bytes fail the bound of 100. The second count is therefore still 0 when
    // small.txt is reached and added.
    EXPECT_EQ(walk.log.Text(),
              "clear\nopen C:\\data\\*\nread 260 \ncount 0\ncount 0\nadd small.txt\nclose C:\\data\\*\n");
}

TEST(ScanFolder, MatchesNamesInTheWalksEncoding)
{
    // The star and "?" want two characters before ".txt": the first name has
    // one of three bytes, the second two.
    for (const NameEncoding encoding : {NameEncoding::SingleByte, NameEncoding::Utf8})
    {
        Walk walk;
        walk.query.encoding = encoding;
        // Read byte by byte, the first name has three characters before ".txt" and the second
        // four, so both match. Read as UTF-8 they have one and two, and only the second is left.
        walk.tree.AddFolder("C:\\data", {File("\xe6\x96\x87.txt"), File("a\xe6\x96\x87.txt")});

        EXPECT_TRUE(walk.Run("C:\\data", "*?.txt").complete);

        EXPECT_EQ(walk.log.Lines("add"),
                  encoding == NameEncoding::Utf8 ? "add a\xe6\x96\x87.txt\n"
                                                 : "add \xe6\x96\x87.txt\nadd a\xe6\x96\x87.txt\n");
    }
}

TEST(ScanFolder, StopsAtTheFirstEntryWhenStoppedBeforehand)
{
    Walk walk;
    walk.tree.AddFolder("C:\\data", {File("a.txt")});
    walk.stop = true;

    EXPECT_FALSE(walk.Run("C:\\data").complete);

    // The stop is first looked at when an entry is about to be handled, so the list is already
    // cleared, the folder opened and the status read. No count is asked for, and the open
    // enumeration is still closed.
    EXPECT_EQ(walk.log.Text(), "clear\nopen C:\\data\\*\nread 260 \nclose C:\\data\\*\n");
}

TEST(ScanFolder, StopEndsTheWalkAtTheNextEntryAndClosesEveryLevel)
{
    Walk walk;
    walk.tree.AddFolder("C:\\data", {Dir("a"), File("z.txt")});
    walk.tree.AddFolder("C:\\data\\a", {Dir("b"), File("y.txt")});
    walk.tree.AddFolder("C:\\data\\a\\b", {File("x.txt"), File("w.txt")});
    walk.results.StopAfter(1, walk.stop);

    EXPECT_FALSE(walk.Run("C:\\data").complete);

    // The stop rises as x.txt is added, so w.txt, y.txt and z.txt cause no calls. The way back is
    // the same as in a walk that ends normally: each level is closed, and its parent's status text
    // is written before the parent closes in turn.
    EXPECT_EQ(walk.log.Text(),
              "clear\n"
              "open C:\\data\\*\n"
              "read 260 \n"
              "write \\a\n"
              "open C:\\data\\a\\*\n"
              "write \\a\\b\n"
              "open C:\\data\\a\\b\\*\n"
              "count 0\n"
              "add a\\b\\x.txt\n"
              "close C:\\data\\a\\b\\*\n"
              "write \\a\n"
              "close C:\\data\\a\\*\n"
              "write \n"
              "close C:\\data\\*\n");
    EXPECT_EQ(walk.tree.OpenEnumerations(), 0);
    EXPECT_EQ(walk.results.Entries(), Entries{"a\\b\\x.txt"});
}

std::vector<FakeEntry> FullListOfTextFiles()
{
    std::vector<FakeEntry> files;
    char name[32];
    // Fills the list exactly: f00000.txt to f65534.txt are 65535 names. Each file has size 1,
    // which passes the bound of 100 that one of the tests sets.
    for (long long i = 0; i < kRecordingListCapacity; ++i)
    {
        std::snprintf(name, sizeof name, "f%05lld.txt", i);
        files.push_back(File(name, 1));
    }
    return files;
}

TEST(ScanFolder, TheNextMatchingNameAfterAFullListEndsTheWalkEvenIfItFailsTheBounds)
{
    Walk walk;
    walk.query.smallerThan = 100;
    std::vector<FakeEntry> files = FullListOfTextFiles();
    files.push_back(File("big.txt", 500));
    files.push_back(File("small.txt", 1));
    walk.tree.AddFolder("C:\\data", {Dir("sub"), File("after.txt", 1)});
    walk.tree.AddFolder("C:\\data\\sub", std::move(files));

    // The name big.txt matches, so the count is asked for and is found to be 65535. That ends the
    // walk before the size of 500 is compared, and small.txt and after.txt are not reached. An
    // incomplete outcome here means that the list may lack matching files.
    EXPECT_FALSE(walk.Run("C:\\data", "*.txt").complete);

    EXPECT_EQ(walk.results.Entries().size(), 65535u);
    EXPECT_TRUE(EndsWith(walk.log.Text(),
                         "count 65534\n"
                         "add sub\\f65534.txt\n"
                         "count 65535\n"
                         "close C:\\data\\sub\\*\n"
                         "write \n"
                         "close C:\\data\\*\n"));
    EXPECT_EQ(walk.tree.OpenEnumerations(), 0);
}

// A name that matches an exclusion too is no matching name.
TEST(ScanFolder, AFullListWithoutAnotherMatchingNameEndsTheWalkNormally)
{
    Walk walk;
    walk.query.excludePattern = "skip*";
    std::vector<FakeEntry> files = FullListOfTextFiles();
    files.push_back(File("notes.doc"));
    files.push_back(File("skipped.txt"));
    files.push_back(Dir("deeper"));
    walk.tree.AddFolder("C:\\data", {Dir("sub"), File("readme.doc")});
    walk.tree.AddFolder("C:\\data\\sub", std::move(files));
    walk.tree.AddFolder("C:\\data\\sub\\deeper", {File("x.doc")});

    // A full list alone does not end the walk. notes.doc fails the pattern and skipped.txt is
    // excluded, so neither leads to a count, and the walk still enters deeper and finishes as
    // complete. Testing for a full list before the name would end it too soon.
    EXPECT_TRUE(walk.Run("C:\\data", "*.txt").complete);

    EXPECT_EQ(walk.results.Entries().size(), 65535u);
    EXPECT_TRUE(EndsWith(walk.log.Text(),
                         "add sub\\f65534.txt\n"
                         "write \\sub\\deeper\n"
                         "open C:\\data\\sub\\deeper\\*\n"
                         "close C:\\data\\sub\\deeper\\*\n"
                         "write \\sub\n"
                         "close C:\\data\\sub\\*\n"
                         "write \n"
                         "close C:\\data\\*\n"));
}

TEST(ScanFolder, LeavesTheStatusLineWhenTheSubfolderWouldMakeItTooLong)
{
    const struct
    {
        // The status, a backslash and the name must fit in 259 characters, one less than the
        // capacity of 260, to leave room for the terminating null. 250 + 1 + 8 = 259 is shown, 250
        // + 1 + 9 = 260 is not, and neither is 258 + 1 + 1 = 260.
        size_t statusLength;
        size_t nameLength;
        bool shown;
    } rows[] = {
        {250, 8, true},
        {250, 9, false},
        {0, 258, true},
        {0, 259, false},
        {258, 1, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.statusLength << " + 1 + " << row.nameLength);
        const std::string before(row.statusLength, 'S');
        const std::string name(row.nameLength, 'n');
        Walk walk;
        walk.status.Set(before);
        walk.tree.AddFolder("C:\\data", {Dir(name)});
        walk.tree.AddFolder("C:\\data\\" + name, {});

        EXPECT_TRUE(walk.Run("C:\\data").complete);

        // A folder whose name does not fit is left off the status line but is opened and walked as
        // usual. The write on the way back comes in both cases and puts the starting text in place
        // again.
        const std::string shown = row.shown ? "write " + before + "\\" + name + "\n" : "";
        EXPECT_EQ(walk.log.Text(),
                  "clear\n"
                  "open C:\\data\\*\n"
                  "read 260 " +
                      before + "\n" + shown + "open C:\\data\\" + name +
                      "\\*\n"
                      "close C:\\data\\" +
                      name +
                      "\\*\n"
                      "write " +
                      before +
                      "\n"
                      "close C:\\data\\*\n");
        EXPECT_EQ(walk.status.Text(), before);
    }
}

} // namespace
