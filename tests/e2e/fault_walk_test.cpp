// Searches of trees that misbehave: entries that vanish and appear while the
// walk runs, a folder that cannot be read, paths beyond MAX_PATH, a tree 100
// levels deep, a folder of 50,000 entries, and names with blanks, dots and
// characters above 127. The program never crashes, the status line counts
// the list and what could not be read, and the list holds every file that
// stayed put.
#include "ActionsTest.h"

#include "driver/GeneratedTree.h"
#include "driver/HeldWalk.h"
#include "driver/HeldWalkNames.h"
#include "driver/TreeSnapshot.h"
#include "framework/system/UniqueHandle.h"
#include "support/FixtureTree.h"
#include "support/LongPath.h"
#include "support/UnixSide.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace
{
using namespace SorvaneId;

using Entries = std::vector<std::string>;

void MakeEmptyFile(const std::string& path)
{
    const UniqueKernelHandle file(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        throw CDriverError("cannot create " + path);
}

// "g0000", "g0001", ...: the groups of a generated tree.
std::vector<std::string> Groups(int count)
{
    std::vector<std::string> groups;
    for (int group = 0; group < count; ++group)
        groups.push_back(NumberedName("g", group));
    return groups;
}

// An empty folder named "hold..." in some of the groups: the walk host's
// walk waits before each until the test lets it go on.
int AddHolds(const CFixtureTree& tree, int groups)
{
    constexpr int kEvery = 3;
    int holds = 0;
    for (int group = 0; group < groups; group += kEvery, ++holds)
        tree.AddFolder(NumberedName("g", group) + "\\" + kHoldBeforeOpening);
    return holds;
}

// "e00042.dat": the files of the big folder.
std::string BigFolderName(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "e%05d.dat", number);
    return name;
}

// The list as one finished search must leave it, whatever happened meanwhile:
// the status counts it, and counts as unread no more folders than vanished.
void ExpectOneConsistentList(const CSorvaneSession& session, const Entries& entries, size_t vanishedFolders = 0)
{
    EXPECT_TRUE(std::adjacent_find(entries.begin(), entries.end()) == entries.end()) << "an entry is listed twice";
    const std::string status = session.Status();
    bool counted = status == FilesFound(entries.size());
    for (size_t unread = 1; unread <= vanishedFolders && !counted; ++unread)
        counted = status == FilesFoundAndUnread(entries.size(), unread);
    EXPECT_TRUE(counted) << status << " for " << entries.size() << " entries, " << vanishedFolders
                         << " folders vanished";
    EXPECT_TRUE(session.Process().IsRunning());
}

// Deletes and creates files or whole folders of a generated tree from a
// thread of its own until stopped, and remembers what it touched.
class CTreeChurn
{
public:
    enum class Kind
    {
        Files,
        Folders,
    };

    CTreeChurn(const std::string& root, Kind kind, int groups, int foldersPerGroup, unsigned seed)
        : m_root(root), m_kind(kind), m_groups(groups), m_foldersPerGroup(foldersPerGroup), m_random(seed),
          m_thread([this] { Run(); })
    {
    }
    ~CTreeChurn() { Stop(); }
    CTreeChurn(const CTreeChurn&) = delete;
    CTreeChurn& operator=(const CTreeChurn&) = delete;

    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int Operations() const { return m_operations; }
    // What was deleted: files, and folders with a closing backslash.
    std::set<std::string> Touched() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_touched;
    }
    std::set<std::string> Created() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_created;
    }

private:
    void Run()
    {
        for (int serial = 0; !m_stop; ++serial)
        {
            const std::string folder =
                NumberedName("g", Pick(m_groups)) + "\\" + NumberedName("d", Pick(m_foldersPerGroup));
            const std::string created = (m_kind == Kind::Files ? folder : folder + "\\" + NumberedName("new", serial)) +
                                        "\\" + NumberedName("new", serial) + ".txt";
            if (serial % 2)
            {
                const std::string removed =
                    m_kind == Kind::Files ? folder + "\\" + NumberedName("f", Pick(2)) + ".txt" : folder + "\\";
                Remember(removed);
                if (m_kind == Kind::Files)
                    DeleteFileA((m_root + "\\" + removed).c_str());
                else
                    RemoveTree(m_root + "\\" + folder);
            }
            else
            {
                if (m_kind == Kind::Folders)
                    CreateDirectoryA((m_root + "\\" + folder + "\\" + NumberedName("new", serial)).c_str(), nullptr);
                const UniqueKernelHandle file(CreateFileA((m_root + "\\" + created).c_str(),
                                                          GENERIC_WRITE,
                                                          0,
                                                          nullptr,
                                                          CREATE_ALWAYS,
                                                          FILE_ATTRIBUTE_NORMAL,
                                                          nullptr));
                if (file)
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_created.insert(created);
                }
            }
            ++m_operations;
            // Unthrottled, the changes hold Wine's server so busy that a
            // walk takes minutes.
            Sleep(1);
        }
    }

    int Pick(int count) { return static_cast<int>(m_random() % static_cast<unsigned>(count)); }
    void Remember(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_touched.insert(path);
    }

    const std::string m_root;
    const Kind m_kind;
    const int m_groups;
    const int m_foldersPerGroup;
    std::mt19937 m_random;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_operations{0};
    mutable std::mutex m_mutex;
    std::set<std::string> m_touched;
    std::set<std::string> m_created;
    std::thread m_thread;
};

class FaultWalkTest : public ActionsTest
{
};

// The walk waits at holds spread over the tree, each time until the churn has
// changed the tree again: every walk meets changes made while it runs.
TEST_F(FaultWalkTest, EntriesThatVanishAndAppearDuringTheWalk)
{
    constexpr int kGroups = 10;
    constexpr int kFoldersPerGroup = 100;
    CFixtureTree tree;
    const CStopwatch generation;
    const Entries original = GenerateFolders(tree.Root(), Groups(kGroups), kFoldersPerGroup, 2);
    const int holds = AddHolds(tree, kGroups);
    RecordProperty("generation_ms", static_cast<int>(generation.Elapsed().count()));
    WriteSettings({{"Directory", tree.Root()}, {"Filter", "*"}});
    const auto session = std::make_unique<CSorvaneSession>(StartHeldWalkHost(tree.Root()));
    const CHeldWalk held(session->Process().Id());
    // The search that follows the start walks the tree unchanged.
    held.Release(holds);
    ASSERT_TRUE(session->WaitForStartupSearch());
    ASSERT_TRUE(WaitUntil([] { return ReadSetting("RecursiveSearch").has_value(); }, Milliseconds(10000)))
        << "the save that follows the start did not run";
    held.WaitUntilHeld(Milliseconds(0)); // what the first search's holds said
    ASSERT_EQ(session->Entries(), original);
    const CDialogDriver& dialog = session->Dialog();

    std::set<std::string> touched;
    std::set<std::string> created;
    const struct
    {
        const char* name;
        CTreeChurn::Kind kind;
    } rows[] = {{"files vanish and appear", CTreeChurn::Kind::Files},
                {"folders vanish and appear", CTreeChurn::Kind::Folders}};
    for (const auto& row : rows)
    {
        for (int search = 0; search < 2; ++search)
        {
            SCOPED_TRACE(std::string(row.name) + ", search " + std::to_string(search));
            dialog.SetText(Folder, search % 2 ? tree.Root() + "\\" : tree.Root());
            CTreeChurn churn(tree.Root(), row.kind, kGroups, kFoldersPerGroup, 7u + search);
            for (int hold = 0; hold < holds; ++hold)
            {
                ASSERT_TRUE(held.WaitUntilHeld()) << "the walk did not reach hold " << hold;
                const int before = churn.Operations();
                ASSERT_TRUE(WaitUntil([&] { return churn.Operations() > before; }, Milliseconds(30000)))
                    << "the tree did not change while the walk waited";
                held.Release();
            }
            ASSERT_TRUE(session->WaitForIdle());
            const int duringTheWalk = churn.Operations();
            churn.Stop();
            RecordProperty(std::string(row.name) + " " + std::to_string(search), duringTheWalk);
            const auto churnTouched = churn.Touched();
            const auto churnCreated = churn.Created();
            touched.insert(churnTouched.begin(), churnTouched.end());
            created.insert(churnCreated.begin(), churnCreated.end());

            const Entries entries = session->Entries();
            const size_t vanishedFolders = static_cast<size_t>(std::count_if(
                churnTouched.begin(), churnTouched.end(), [](const std::string& path) { return path.back() == '\\'; }));
            ExpectOneConsistentList(*session, entries, vanishedFolders);
            const std::set<std::string> listed(entries.begin(), entries.end());
            const auto isTouched = [&](const std::string& file) {
                return touched.count(file) || touched.count(file.substr(0, file.rfind('\\') + 1));
            };
            for (const auto& entry : entries)
            {
                EXPECT_TRUE(std::binary_search(original.begin(), original.end(), entry) || created.count(entry))
                    << entry << " was never in the tree";
            }
            for (const auto& file : original)
            {
                if (!isTouched(file))
                {
                    EXPECT_TRUE(listed.count(file)) << file << " was missed";
                }
            }
        }
    }
}

// Removed while the walk waits inside the tree, as another program on a
// network share could remove it.
TEST_F(FaultWalkTest, TheSearchedFolderRemovedDuringTheWalk)
{
    constexpr int kGroups = 10;
    constexpr int kFoldersPerGroup = 100;
    CFixtureTree tree;
    const Entries original = GenerateFolders(tree.Root(), Groups(kGroups), kFoldersPerGroup, 2);
    const int holds = AddHolds(tree, kGroups);
    WriteSettings({{"Directory", tree.Root()}, {"Filter", "*"}});
    const CSorvaneSession session(StartHeldWalkHost(tree.Root()));
    const CHeldWalk held(session.Process().Id());
    ASSERT_TRUE(held.WaitUntilHeld()) << "the search that follows the start did not reach a hold";
    // Win32 cannot remove a folder that the walk holds open; Linux can.
    const auto unixRoot = UnixPathOf(tree.Root());
    ASSERT_TRUE(unixRoot && RunUnixScript("rm -rf " + ShellQuoted(*unixRoot)));
    EXPECT_EQ(GetFileAttributesA(tree.Root().c_str()), INVALID_FILE_ATTRIBUTES);
    held.ReleaseAll();
    ASSERT_TRUE(session.WaitForIdle());
    const Entries entries = session.Entries();
    ExpectOneConsistentList(session, entries, kGroups + kGroups * kFoldersPerGroup + holds);
    EXPECT_TRUE(std::includes(original.begin(), original.end(), entries.begin(), entries.end()));
    RecordProperty("entries_found_before_the_removal", static_cast<int>(entries.size()));
}

// Locks a folder for the test's life by taking away all its permission bits.
class CUnreadableFolder
{
public:
    explicit CUnreadableFolder(const std::string& path) : m_unixPath(UnixPathOf(path))
    {
        m_locked = m_unixPath && RunUnixScript("chmod 000 " + ShellQuoted(*m_unixPath));
    }
    ~CUnreadableFolder()
    {
        if (m_locked)
            RunUnixScript("chmod 755 " + ShellQuoted(*m_unixPath));
    }
    CUnreadableFolder(const CUnreadableFolder&) = delete;
    CUnreadableFolder& operator=(const CUnreadableFolder&) = delete;

    bool Locked() const { return m_locked; }

private:
    std::optional<std::string> m_unixPath;
    bool m_locked = false;
};

TEST_F(FaultWalkTest, AnUnreadableSubfolderIsCountedAndItsSiblingsAreFound)
{
    CFixtureTree tree;
    for (const char* file : {"a\\a.txt", "locked\\x.txt", "locked\\deeper\\y.txt", "top.txt", "z\\z.txt"})
        tree.AddFile(file, 1);
    const CUnreadableFolder locked(tree.PathOf("locked"));
    if (!locked.Locked())
        GTEST_SKIP() << "needs Wine, which can run chmod for the test";
    WIN32_FIND_DATAA entry;
    if (UniqueFindHandle(FindFirstFileA(tree.PathOf("locked\\*").c_str(), &entry)))
        GTEST_SKIP() << "this process may read any folder: e2e_faults_walk_unreadable_folder runs this test "
                        "without that power";

    const auto session = StartWith({{"Directory", tree.Root()}, {"Filter", "*"}});
    EXPECT_EQ(session->Entries(), (Entries{"a\\a.txt", "top.txt", "z\\z.txt"}));
    EXPECT_EQ(session->Status(), FilesFoundAndUnread(3, 1));
    EXPECT_TRUE(NoMessageBox(*session));

    // Nothing found, and still what could not be read is said.
    session->MarkStatus();
    session->Dialog().SetText(NamePattern, "*.none");
    ASSERT_TRUE(session->WaitForSearchSinceMark());
    EXPECT_EQ(session->Entries(), Entries{});
    EXPECT_EQ(session->Status(), FilesFoundAndUnread(0, 1));
}

TEST_F(FaultWalkTest, PathsBeyondMaxPathAndATreeAHundredLevelsDeep)
{
    CFixtureTree tree;
    const std::string root = tree.Root();
    Entries expected;

    // 100 levels of one-letter folders, a file on each.
    ASSERT_LT(root.size() + 2 * 100 + 2, static_cast<size_t>(MAX_PATH)) << "the temp folder's path is too long";
    std::string level;
    for (int depth = 1; depth <= 100; ++depth)
    {
        level += "d\\";
        CreateFolderVerbatim(root + "\\" + level.substr(0, level.size() - 1));
        const std::string file = level + "f" + std::to_string(depth) + ".txt";
        WriteFileVerbatim(root + "\\" + file, "x");
        expected.push_back(file);
    }

    // Folders of 150-character names: the files on every level are found.
    const std::string first(150, 'L');
    const std::string second(150, 'M');
    const std::string longName = std::string(240, 'n') + ".txt";
    CreateFolderVerbatim(root + "\\" + first);
    CreateFolderVerbatim(root + "\\" + first + "\\" + second);
    CreateFolderVerbatim(root + "\\" + first + "\\" + second + "\\" + first);
    WriteFileVerbatim(root + "\\" + first + "\\in first.txt", "x");
    WriteFileVerbatim(root + "\\" + first + "\\" + second + "\\in second.txt", "x");
    WriteFileVerbatim(root + "\\" + first + "\\" + second + "\\" + first + "\\in third.txt", "x");
    expected.push_back(first + "\\in first.txt");
    expected.push_back(first + "\\" + second + "\\in second.txt");
    expected.push_back(first + "\\" + second + "\\" + first + "\\in third.txt");
    // A name that makes the path longer than MAX_PATH in a short folder.
    WriteFileVerbatim(root + "\\" + longName, "x");
    expected.push_back(longName);
    CreateFolderVerbatim(root + "\\zz");
    WriteFileVerbatim(root + "\\zz\\after.txt", "x");
    expected.push_back("zz\\after.txt");
    expected = SortedAsListed(expected);
    const auto onDisk = SnapshotTree(root);

    const auto session = StartWith({{"Directory", root}, {"Filter", "*"}});
    const Entries entries = session->Entries();
    EXPECT_EQ(entries, expected);
    ExpectOneConsistentList(*session, entries);

    // The actions reach the long path: Delete removes that file and nothing else.
    const auto longEntry = std::find(entries.begin(), entries.end(), longName);
    ASSERT_NE(longEntry, entries.end());
    session->Dialog().SelectListItems(Results, {static_cast<int>(longEntry - entries.begin())});
    session->Dialog().PostClick(Delete);
    EXPECT_EQ(AnswerNextBox(*session, IDYES), "Are you sure that you want to permenantly delete 1 files");
    Entries left = expected;
    left.erase(std::find(left.begin(), left.end(), longName));
    EXPECT_TRUE(WaitUntilListed(*session, left));
    std::vector<std::string> snapshotLeft = onDisk;
    snapshotLeft.erase(std::find_if(snapshotLeft.begin(), snapshotLeft.end(), [&](const std::string& line) {
        return line.rfind(longName + "\t", 0) == 0;
    }));
    EXPECT_EQ(SnapshotTree(root), snapshotLeft);
    EXPECT_TRUE(NoMessageBox(*session));
}

TEST_F(FaultWalkTest, AFolderOfFiftyThousandEntries)
{
    constexpr int kFiles = 50000;
    CFixtureTree tree;
    const std::string folder = tree.PathOf("big");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const auto unixFolder = UnixPathOf(folder);
    const CUnixRemoval removal(unixFolder);
    // Wine looks through the whole folder for each new name, which makes
    // 50,000 creations through Win32 take minutes; the Linux side takes a
    // second.
    const CStopwatch generation;
    if (!unixFolder || !RunUnixScript("cd " + ShellQuoted(*unixFolder) + " && seq -f e%05g.dat 0 " +
                                      std::to_string(kFiles - 1) + " | xargs touch"))
    {
        for (int file = 0; file < kFiles; ++file)
            MakeEmptyFile(folder + "\\" + BigFolderName(file));
    }
    RecordProperty("generation_ms", static_cast<int>(generation.Elapsed().count()));
    tree.AddFile("sub\\last.dat");

    const CStopwatch search;
    const auto session = StartWith({{"Directory", tree.Root()}, {"Filter", "*.dat"}});
    RecordProperty("start_and_search_ms", static_cast<int>(search.Elapsed().count()));
    EXPECT_EQ(session->Status(), FilesFound(kFiles + 1));
    const Entries entries = session->Entries();
    ASSERT_EQ(entries.size(), static_cast<size_t>(kFiles + 1));
    for (int file = 0; file < kFiles; ++file)
        ASSERT_EQ(entries[static_cast<size_t>(file)], "big\\" + BigFolderName(file));
    EXPECT_EQ(entries.back(), "sub\\last.dat");
}

TEST_F(FaultWalkTest, NamesWithBlanksDotsAndCharactersAbove127)
{
    CFixtureTree tree;
    const std::string root = tree.Root();
    // Made with the narrow functions, in the system code page.
    const Entries plain = {
        "two  blanks.txt",
        " leading blank.txt",
        "dots..in..name.txt",
        "x.y.z",
        "no extension",
        "caf\xe9.txt",
        "\xc4rger \xfc"
        "ber \xdf.log",
        "d\xe9j\xe0 vu\\inner file.txt",
        "sp ace\\a b.c d",
    };
    for (const auto& entry : plain)
    {
        const auto slash = entry.find('\\');
        if (slash != std::string::npos)
            CreateDirectoryA((root + "\\" + entry.substr(0, slash)).c_str(), nullptr);
        const UniqueKernelHandle file(CreateFileA(
            (root + "\\" + entry).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(file) << entry;
    }
    const auto session = StartWith({{"Directory", root}, {"Filter", "*"}});
    const Entries expected = SortedAsListed(plain);
    EXPECT_EQ(session->Entries(), expected);
    EXPECT_EQ(session->Status(), FilesFound(expected.size()));
}
} // namespace
