// The file system's side of Delete and Move to Recycle Bin, on real files.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "actions/win32/FileSystemDeleteOperations.h"
#include "framework/system/UniqueHandle.h"
#include "support/FileBytes.h"
#include "support/FixtureTree.h"
#include "support/ScopeExit.h"
#include "support/UnixSide.h"

namespace
{

TEST(MayWriteFile, OnlyAnExistingWritableFile)
{
    const CFixtureTree folder;
    const std::string writable = folder.AddFileBytes("a.txt", "a");
    const std::string readOnly = folder.AddFileBytes("read only.txt", "b");
    // Set only after the file has its contents, as a read-only file cannot be opened for writing.
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(MayWriteFile(writable.c_str()));
    EXPECT_FALSE(MayWriteFile(readOnly.c_str()));
    // A missing file is refused as well, although a new one could be created under that name.
    EXPECT_FALSE(MayWriteFile(folder.PathOf("gone.txt").c_str()));
}

TEST(DeleteFileForGood, AFileHeldOpenByAnotherStays)
{
    const CFixtureTree folder;
    const std::string free = folder.AddFileBytes("a.txt", "a");
    const std::string held = folder.AddFileBytes("held.txt", "b");
    // The handle shares reading and writing but not deletion, so Windows refuses to delete the
    // file while it is open. Declared after folder, it is closed before folder is destroyed.
    const UniqueKernelHandle holder(CreateFileA(held.c_str(),
                                                GENERIC_READ,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                nullptr,
                                                OPEN_EXISTING,
                                                FILE_ATTRIBUTE_NORMAL,
                                                nullptr));
    ASSERT_TRUE(holder);
    // The file nobody holds is the counterpart: the same call in the same folder succeeds, so the
    // refusal below comes from the open handle.
    EXPECT_TRUE(DeleteFileForGood(free.c_str()));
    EXPECT_FALSE(DeleteFileForGood(held.c_str()));
    EXPECT_FALSE(FileExists(free));
    EXPECT_TRUE(FileExists(held));
}

// The desktop's trash of these tests: XDG_DATA_HOME in a folder of their
// own, one for the whole process, as Wine looks for the trash only once.
class MoveFileToRecycleBinTest : public ::testing::Test
{
protected:
    // Runs before each test and sets the same value each time, since Data() keeps one folder. If
    // the Unix path cannot be had, the assertion ends the set-up and the test body is skipped.
    void SetUp() override
    {
        const std::optional<std::string> unixData = UnixPathOf(Data().Root());
        ASSERT_TRUE(unixData);
        SetEnvironmentVariableA("XDG_DATA_HOME", unixData->c_str());
    }

    // Created at the first call and kept until the process ends, so the variable set by one test
    // still names an existing folder in the next.
    static const CFixtureTree& Data()
    {
        static const CFixtureTree s_data;
        return s_data;
    }
    // The tests share this trash, so each must use a file name of its own: a "twin.txt" left by
    // another test would make the check for its absence fail.
    static bool InTrash(const std::string& name) { return FileExists(Data().PathOf("Trash\\files\\" + name)); }

    // Unlike the trash, this folder is new for each test, as the framework builds a fixture object
    // per test.
    const CFixtureTree m_folder;
};

TEST_F(MoveFileToRecycleBinTest, TheFileGoesToTheTrash)
{
    const std::string file = m_folder.AddFileBytes("recycled.txt", "kept in the trash");
    EXPECT_TRUE(MoveFileToRecycleBin(file.c_str()));
    EXPECT_FALSE(FileExists(file));
    EXPECT_TRUE(InTrash("recycled.txt"));
    // A missing file is a failure, not a deletion already done.
    EXPECT_FALSE(MoveFileToRecycleBin(m_folder.PathOf("gone.txt").c_str()));
}

TEST_F(MoveFileToRecycleBinTest, ANameTheShellWouldReadAsAnotherIsLeftAlone)
{
    // "twin.txt " would reach "twin.txt" through the shell's path rules.
    const std::string twin = m_folder.AddFileBytes("twin.txt", "the other file");
    // The twin is made from the Unix side because an ordinary Win32 path loses its final space and
    // would open "twin.txt" itself. The quoting keeps that space in the script.
    const std::optional<std::string> unixFolder = UnixPathOf(m_folder.Root());
    ASSERT_TRUE(unixFolder);
    ASSERT_TRUE(RunUnixScript("touch " + ShellQuoted(*unixFolder + "/twin.txt ")));
    EXPECT_FALSE(MoveFileToRecycleBin((twin + " ").c_str()));
    // Three checks are needed: the other file is still in place, it did not reach the trash, and
    // the file that was named is still there too.
    EXPECT_TRUE(FileExists(twin));
    EXPECT_FALSE(InTrash("twin.txt"));
    EXPECT_TRUE(RunUnixScript("test -f " + ShellQuoted(*unixFolder + "/twin.txt ")));
}

} // namespace
