// The one path that every file-system call takes: complete paths are
// prefixed as they stand, the rest resolved by the platform first.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "framework/system/ExactPath.h"
#include "support/FixtureTree.h"
#include "support/LongPath.h"
#include "support/ScopeExit.h"

namespace
{

std::wstring Wide(const char* text)
{
    return std::wstring(text, text + strlen(text)); // ASCII only
}

// Runs the test with the current folder at C:\ (restored afterwards).
class ExactPathTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(GetCurrentDirectoryW(MAX_PATH, m_saved), 0u);
        ASSERT_TRUE(SetCurrentDirectoryW(L"C:\\windows"));
    }
    void TearDown() override { SetCurrentDirectoryW(m_saved); }

private:
    wchar_t m_saved[MAX_PATH] = L"";
};

TEST_F(ExactPathTest, PrefixesCompletePathsAndResolvesTheOthersFirst)
{
    const struct
    {
        const char* path;
        const char* exact;
    } rows[] = {
        {"C:\\data\\a.txt ", "\\\\?\\C:\\data\\a.txt "},                    // a drive, the name as it is
        {"C:\\data\\aux.txt", "\\\\?\\C:\\data\\aux.txt"},                  // a device name is a name
        {"\\\\server\\share\\b.txt.", "\\\\?\\UNC\\server\\share\\b.txt."}, // a share
        {"\\\\?\\C:\\data\\x ", "\\\\?\\C:\\data\\x "},                     // already prefixed
        {"a.txt", "\\\\?\\C:\\windows\\a.txt"},                             // relative
        {"..\\a.txt", "\\\\?\\C:\\a.txt"},
        {"C:/data/a.txt", "\\\\?\\C:\\data\\a.txt"},
        {"\\data\\a.txt", "\\\\?\\C:\\data\\a.txt"}, // rooted without a drive
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(ExactPath(row.path), Wide(row.exact));
    }
}

TEST_F(ExactPathTest, ATypedFolderIsResolvedAsItsOwnEntriesAreReached)
{
    const struct
    {
        const char* typed;
        const char* resolved;
    } rows[] = {
        {"C:\\data", "C:\\data\\"},
        {" C:\\data\\\t", "C:\\data\\"},
        {"C:/data/sub/..", "C:\\data\\"},
        {"C:", "C:\\"}, // the root, as "C:\*" lists it
        {"", "C:\\windows\\"},
        {"  ", "C:\\windows\\"},
        {".", "C:\\windows\\"},
        {"..", "C:\\"},
        {"system32", "C:\\windows\\system32\\"},
        {"\\\\server\\share\\x", "\\\\server\\share\\x\\"},
        // A typed path follows the platform's rules, which drop a final dot;
        // the prefixed form names such a folder exactly.
        {"C:\\data.", "C:\\data\\"},
        {"\\\\?\\C:\\data.", "\\\\?\\C:\\data.\\"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(ResolveTypedFolder(row.typed), row.resolved);
    }
}

TEST_F(ExactPathTest, ReachesTwinsAndDevicesAndPathsBeyondMaxPath)
{
    char temp[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
    const std::string root = std::string(temp) + "sorvane-exact-" + std::to_string(GetCurrentProcessId());
    std::string deep = root;
    while (deep.size() < 600)
        deep += "\\" + std::string(60, 'd');
    ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));
    const CScopeExit removed([&] { RemoveTree(root); });
    for (size_t slash = deep.find('\\', root.size()); slash != std::string::npos; slash = deep.find('\\', slash + 1))
        CreateFolderVerbatim(deep.substr(0, deep.find('\\', slash + 1)));
    const std::string files[] = {
        root + "\\a.txt", root + "\\a.txt ", root + "\\a.txt.", root + "\\aux.txt", deep + "\\deep.txt"};
    for (size_t index = 0; index < std::size(files); ++index)
        WriteFileVerbatim(files[index], std::string(index + 1, 'x'));
    for (size_t index = 0; index < std::size(files); ++index)
    {
        SCOPED_TRACE(files[index]);
        WIN32_FILE_ATTRIBUTE_DATA data;
        ASSERT_TRUE(GetFileAttributesExW(ExactPath(files[index].c_str()).c_str(), GetFileExInfoStandard, &data));
        EXPECT_EQ(data.nFileSizeLow, index + 1);
    }
}

} // namespace
