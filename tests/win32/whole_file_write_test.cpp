// A file replaced whole: a write that fails at any step leaves the old file
// whole and nothing beside it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "settings/win32/WholeFileWrite.h"
#include "support/FileBytes.h"
#include "support/FixtureTree.h"

namespace
{

// Fails the step named by its number: 0 creating the file beside, 1 writing
// (after half the bytes), 2 flushing, 3 replacing.
class CFailingCalls : public CWholeFileCalls
{
public:
    explicit CFailingCalls(int failingStep) : m_failingStep(failingStep) {}

    HANDLE Create(const std::wstring& path) override
    {
        return m_failingStep == 0 ? INVALID_HANDLE_VALUE : CWholeFileCalls::Create(path);
    }
    bool Write(HANDLE file, const char* bytes, DWORD count) override
    {
        if (m_failingStep != 1)
            return CWholeFileCalls::Write(file, bytes, count);
        CWholeFileCalls::Write(file, bytes, count / 2);
        return false;
    }
    bool Flush(HANDLE file) override { return m_failingStep != 2 && CWholeFileCalls::Flush(file); }
    bool Replace(const std::wstring& from, const std::wstring& to) override
    {
        return m_failingStep != 3 && CWholeFileCalls::Replace(from, to);
    }

private:
    int m_failingStep;
};

TEST(WriteWholeFile, AFailureAtAnyStepLeavesTheOldFileWholeAndNothingBeside)
{
    const CFixtureTree folder;
    const std::string path = folder.PathOf("Sorvane.ini");
    const std::string older = "[Other]\r\nkept=1\r\n[CSorvaneDlg]\r\nDirectory=old\r\n";
    const std::string newer = "[Other]\r\nkept=1\r\n[CSorvaneDlg]\r\nDirectory=new\r\n";
    for (int step = 0; step <= 4; ++step)
    {
        SCOPED_TRACE(step);
        WriteFileBytes(path, older);
        CFailingCalls calls(step);
        const bool written = WriteWholeFile(path.c_str(), newer, calls);
        EXPECT_EQ(written, step == 4);
        EXPECT_EQ(ReadFileBytes(path), written ? newer : older);
        EXPECT_FALSE(FileExists(path + ".new"));
    }
}

} // namespace
