// The Win32 folder enumeration and the walk over it, on a real temporary tree.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "framework/system/UniqueHandle.h"
#include "search/FolderScan.h"
#include "search/SearchQuery.h"
#include "search/win32/Win32FolderEnumerator.h"
#include "support/FileBytes.h"
#include "support/FixtureTree.h"
#include "support/UnixSide.h"
#include "unit/RecordingSinks.h"

namespace
{

using Entries = std::vector<std::string>;

constexpr uint64_t kGiB = 1ull << 30;
constexpr uint64_t kBigSize = 5 * kGiB + 7;
// 2024-02-09 12:00 UTC, and one day later, as FILETIME counts.
constexpr uint64_t kNoon = 133519536000000000ull;
constexpr uint64_t kNextDay = kNoon + 864000000000ull;

FILETIME ToFileTime(uint64_t count)
{
    return {static_cast<DWORD>(count), static_cast<DWORD>(count >> 32)};
}

// Locks a folder (mode 000) or unlocks it (755) with chmod on the Linux
// folder behind it; false where Wine cannot run it.
bool SetUnixLock(const std::string& path, bool locked)
{
    const auto unixPath = UnixPathOf(path);
    return unixPath && RunUnixScript(std::string("chmod ") + (locked ? "000 " : "755 ") + ShellQuoted(*unixPath));
}

class CWin32FolderEnumeratorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
        static int s_count = 0;
        m_root = std::string(temp) + "sorvane-scan-" + std::to_string(GetCurrentProcessId()) + "-" +
                 std::to_string(GetTickCount64()) + "-" + std::to_string(++s_count);
        ASSERT_TRUE(CreateDirectoryA(m_root.c_str(), nullptr)) << m_root;
    }

    void TearDown() override
    {
        for (const std::string& locked : m_locked)
            SetUnixLock(locked, false);
        RemoveTree(m_root);
    }

    std::string PathOf(const std::string& relative) const { return m_root + "\\" + relative; }

    void MakeFolder(const std::string& relative, DWORD attributes = 0)
    {
        ASSERT_TRUE(CreateDirectoryA(PathOf(relative).c_str(), nullptr)) << relative;
        if (attributes)
        {
            ASSERT_TRUE(SetFileAttributesA(PathOf(relative).c_str(), attributes)) << relative;
        }
    }

    void MakeFile(const std::string& relative, uint64_t size = 0, DWORD attributes = 0, uint64_t lastWrite = kNextDay)
    {
        {
            UniqueKernelHandle file(CreateFileA(
                PathOf(relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            ASSERT_TRUE(file) << relative;
            LARGE_INTEGER end;
            end.QuadPart = static_cast<LONGLONG>(size);
            ASSERT_TRUE(SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN));
            ASSERT_TRUE(SetEndOfFile(file.get()));
            const FILETIME time = ToFileTime(lastWrite);
            ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &time));
        }
        if (attributes)
        {
            ASSERT_TRUE(SetFileAttributesA(PathOf(relative).c_str(), attributes)) << relative;
        }
    }

    // Every kind of entry the walk meets: listed files at two depths, and
    // hidden, system and dot entries that it must skip with what lies below.
    void MakeMixedTree()
    {
        MakeFile("top.txt", 10, 0, kNoon);
        MakeFile("big.bin", kBigSize);
        MakeFile(".hidden", 1);
        MakeFile("hidden.txt", 1, FILE_ATTRIBUTE_HIDDEN);
        MakeFile("system.txt", 1, FILE_ATTRIBUTE_SYSTEM);
        MakeFile("readonly.txt", 1, FILE_ATTRIBUTE_READONLY);
        MakeFolder("letters");
        MakeFile("letters\\note.txt", 3);
        MakeFolder("letters\\old");
        MakeFile("letters\\old\\report.doc", 4);
        for (const auto& [folder, attributes] : {std::pair<const char*, DWORD>{"hiddendir", FILE_ATTRIBUTE_HIDDEN},
                                                 {"systemdir", FILE_ATTRIBUTE_SYSTEM},
                                                 {".dotdir", 0}})
        {
            MakeFolder(folder, attributes);
            MakeFile(std::string(folder) + "\\inside.txt", 1);
        }
    }

    // Runs a whole walk of folder for "*" within bounds; the entries come
    // back sorted, as the list box keeps them.
    Entries Scan(const std::string& folder, SearchQuery bounds = {}, ScanOutcome* outcome = nullptr)
    {
        CWin32FolderEnumerator folders;
        CCallLog log;
        CRecordingResults results(log);
        CRecordingStatus status(log);
        std::atomic<bool> stop{false};
        const ScanContext context{folders, results, status, stop};
        bounds.folder = folder;
        bounds.namePattern = "*";
        const ScanOutcome ended = ScanFolder(context, bounds);
        if (outcome)
            *outcome = ended;
        EXPECT_EQ(status.Text(), "");
        Entries entries = results.Entries();
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    std::string m_root;
    std::vector<std::string> m_locked;
};

std::map<std::string, FolderEntry> Enumerate(const std::string& pattern)
{
    std::map<std::string, FolderEntry> entries;
    CWin32FolderEnumerator folders;
    FolderEntry entry;
    std::unique_ptr<IFolderEnumeration> enumeration = folders.Open(pattern.c_str());
    while (enumeration && enumeration->Next(entry))
        entries[entry.name] = entry;
    return entries;
}

TEST_F(CWin32FolderEnumeratorTest, EnumerationReportsNamesAttributesSizesAndTimes)
{
    ASSERT_NO_FATAL_FAILURE(MakeMixedTree());

    const std::map<std::string, FolderEntry> entries = Enumerate(PathOf("*"));

    Entries names;
    for (const auto& [name, entry] : entries)
        names.push_back(name);
    EXPECT_EQ(names,
              (Entries{".",
                       "..",
                       ".dotdir",
                       ".hidden",
                       "big.bin",
                       "hidden.txt",
                       "hiddendir",
                       "letters",
                       "readonly.txt",
                       "system.txt",
                       "systemdir",
                       "top.txt"}));
    const struct
    {
        const char* name;
        uint32_t set;
        uint32_t clear;
    } attributeRows[] = {
        {".", FILE_ATTRIBUTE_DIRECTORY, 0},
        {"letters", FILE_ATTRIBUTE_DIRECTORY, kSkippedAttributes},
        {".dotdir", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN, 0},
        {"hiddendir", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN, 0},
        {"systemdir", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM, 0},
        {".hidden", FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_DIRECTORY},
        {"hidden.txt", FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_DIRECTORY},
        {"system.txt", FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_DIRECTORY},
        {"readonly.txt", FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_DIRECTORY | kSkippedAttributes},
        {"top.txt", 0, FILE_ATTRIBUTE_DIRECTORY | kSkippedAttributes},
    };
    for (const auto& row : attributeRows)
    {
        SCOPED_TRACE(row.name);
        const uint32_t attributes = entries.at(row.name).attributes;
        EXPECT_EQ(attributes & row.set, row.set);
        EXPECT_EQ(attributes & row.clear, 0u);
    }
    EXPECT_EQ(entries.at("top.txt").size, 10u);
    EXPECT_EQ(entries.at("big.bin").size, kBigSize);
    EXPECT_EQ(entries.at("top.txt").lastWriteTime, kNoon);
    EXPECT_EQ(entries.at("big.bin").lastWriteTime, kNextDay);
}

TEST_F(CWin32FolderEnumeratorTest, EnumerationMatchesFindFirstFileA)
{
    ASSERT_NO_FATAL_FAILURE(MakeMixedTree());

    const std::map<std::string, FolderEntry> entries = Enumerate(PathOf("*"));

    std::map<std::string, DWORD> expected;
    WIN32_FIND_DATAA data;
    UniqueFindHandle find(FindFirstFileA(PathOf("*").c_str(), &data));
    ASSERT_TRUE(find);
    do
        expected[data.cFileName] = data.dwFileAttributes;
    while (FindNextFileA(find.get(), &data));
    std::map<std::string, DWORD> actual;
    for (const auto& [name, entry] : entries)
        actual[name] = entry.attributes;
    EXPECT_EQ(actual, expected);
}

TEST_F(CWin32FolderEnumeratorTest, OpeningAMissingFolderGivesNoEnumeration)
{
    CWin32FolderEnumerator folders;
    EXPECT_EQ(folders.Open(PathOf("missing\\*").c_str()), nullptr);
}

// A link made on the Linux side leads to its folder: both have one identity,
// another folder has another, and a missing one has none.
TEST_F(CWin32FolderEnumeratorTest, AFolderAndALinkToItHaveOneIdentity)
{
    MakeFolder("a");
    MakeFolder("b");
    const auto unixRoot = UnixPathOf(m_root);
    if (!unixRoot || !RunUnixScript("ln -s a " + ShellQuoted(*unixRoot + "/to a")))
        GTEST_SKIP() << "needs Wine, which makes the link on the Linux side";
    CWin32FolderEnumerator folders;
    FolderIdentity a{};
    FolderIdentity viaLink{};
    FolderIdentity b{};
    FolderIdentity root{};
    FolderIdentity rootWithBackslash{};
    ASSERT_TRUE(folders.Identify(PathOf("a").c_str(), a));
    ASSERT_TRUE(folders.Identify(PathOf("to a").c_str(), viaLink));
    ASSERT_TRUE(folders.Identify(PathOf("b").c_str(), b));
    ASSERT_TRUE(folders.Identify(m_root.c_str(), root));
    ASSERT_TRUE(folders.Identify((m_root + "\\").c_str(), rootWithBackslash));
    EXPECT_TRUE(a == viaLink);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a == root);
    EXPECT_TRUE(root == rootWithBackslash);
    FolderIdentity none{};
    EXPECT_FALSE(folders.Identify(PathOf("missing").c_str(), none));
    EXPECT_EQ(Enumerate(PathOf("*")).at("to a").attributes & (kAttributeDirectory | kAttributeReparsePoint),
              kAttributeDirectory | kAttributeReparsePoint);
}

TEST_F(CWin32FolderEnumeratorTest, ScanListsVisibleFilesHoweverTheFolderIsWritten)
{
    ASSERT_NO_FATAL_FAILURE(MakeMixedTree());
    const struct
    {
        const char* label;
        std::string folder;
    } rows[] = {
        {"plain", m_root},
        {"final backslash", m_root + "\\"},
        {"blanks and tabs around", " \t" + m_root + "\\ \t"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        ScanOutcome outcome{false, -1};
        EXPECT_EQ(Scan(row.folder, {}, &outcome),
                  (Entries{"big.bin", "letters\\note.txt", "letters\\old\\report.doc", "readonly.txt", "top.txt"}));
        EXPECT_TRUE(outcome.complete);
        EXPECT_EQ(outcome.unreadFolders, 0);
    }
}

TEST_F(CWin32FolderEnumeratorTest, ScanAppliesTheBoundsToRealSizesAndTimes)
{
    ASSERT_NO_FATAL_FAILURE(MakeMixedTree());
    SearchQuery above4GiB;
    above4GiB.largerThan = 4 * kGiB;
    SearchQuery exactlyTen;
    exactlyTen.largerThan = 9;
    exactlyTen.smallerThan = 11;
    SearchQuery untilNoon;
    untilNoon.before = kNoon;
    SearchQuery afterNoon;
    afterNoon.after = kNoon + 1;
    const struct
    {
        const char* label;
        SearchQuery bounds;
        Entries entries;
    } rows[] = {
        {"above 4 GiB", above4GiB, {"big.bin"}},
        {"between 9 and 11 bytes", exactlyTen, {"top.txt"}},
        {"at or before noon", untilNoon, {"top.txt"}},
        {"after noon", afterNoon, {"big.bin", "letters\\note.txt", "letters\\old\\report.doc", "readonly.txt"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Scan(m_root, row.bounds), row.entries);
    }
}

TEST_F(CWin32FolderEnumeratorTest, ScanSkipsAnUnreadableSubfolderAndSearchesItsSiblings)
{
    for (const char* folder : {"a", "b", "locked", "y", "z"})
    {
        MakeFolder(folder);
        MakeFile(std::string(folder) + "\\" + folder + ".txt");
    }
    MakeFile("top.txt");
    m_locked.push_back(PathOf("locked"));
    if (!SetUnixLock(PathOf("locked"), true))
        GTEST_SKIP() << "needs Wine, which can run /bin/chmod for the test";
    WIN32_FIND_DATAA data;
    if (UniqueFindHandle(FindFirstFileA(PathOf("locked\\*").c_str(), &data)))
        GTEST_SKIP() << "this process may read any folder (CAP_DAC_OVERRIDE): run win32_tests under "
                        "setpriv --bounding-set=-dac_override,-dac_read_search to cover an unreadable folder";

    ScanOutcome outcome{false, -1};
    EXPECT_EQ(Scan(m_root, {}, &outcome), (Entries{"a\\a.txt", "b\\b.txt", "top.txt", "y\\y.txt", "z\\z.txt"}));
    EXPECT_TRUE(outcome.complete);
    EXPECT_EQ(outcome.unreadFolders, 1);
}

} // namespace

namespace
{

// Makes a file, or a folder, from its name in UTF-16.
void MakeWide(const std::string& root, const std::wstring& relative, bool folder = false)
{
    WCHAR rootPath[MAX_PATH];
    ASSERT_GT(MultiByteToWideChar(CP_ACP, 0, root.c_str(), -1, rootPath, MAX_PATH), 0);
    const std::wstring path = std::wstring(rootPath) + L"\\" + relative;
    if (folder)
    {
        ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr));
        return;
    }
    const UniqueKernelHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file);
}

// This program runs under a single-byte code page (no UTF-8 manifest): a
// name without an exact form there would come back as "?????.txt" or as a
// best-fit look-alike ("Lodz") and name another file, so it is neither
// listed nor entered (such a folder counts as one that could not be read);
// names that have a form come back whole.
TEST_F(CWin32FolderEnumeratorTest, NamesWithoutAnExactFormInTheCodePageAreNeitherListedNorEntered)
{
    ASSERT_EQ(GetACP(), 1252u) << "the cases below are for windows-1252";
    MakeFile("abcde.txt");
    MakeFile("Lodz.txt");
    MakeFolder("abcde");
    MakeFile("abcde\\inside.txt");
    const std::wstring cyrillic = L"\u0416\u0438\u0437\u043d\u044c";
    ASSERT_NO_FATAL_FAILURE(MakeWide(m_root, cyrillic + L".txt"));
    ASSERT_NO_FATAL_FAILURE(MakeWide(m_root, L"\u0141\u00f3d\u017a.txt"));
    ASSERT_NO_FATAL_FAILURE(MakeWide(m_root, L"caf\u00e9.txt"));
    ASSERT_NO_FATAL_FAILURE(MakeWide(m_root, cyrillic, true));
    ASSERT_NO_FATAL_FAILURE(MakeWide(m_root, cyrillic + L"\\inner.txt"));

    ScanOutcome outcome{false, -1};
    EXPECT_EQ(Scan(m_root, {}, &outcome), (Entries{"Lodz.txt", "abcde.txt", "abcde\\inside.txt", "caf\xe9.txt"}));
    EXPECT_EQ(outcome.unreadFolders, 1) << "the folder whose name has no exact form";
}

} // namespace
