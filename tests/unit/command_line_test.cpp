#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

const char kSystem32[] = "C:\\Windows\\system32";

TEST(NormalisePath, Separators)
{
    struct Row
    {
        const char* path;
        const char* expected;
    };
    const Row rows[] = {
        {"C:\\data\\report.txt", "C:\\data\\report.txt"},
        {"C:\\data\\\\report.txt", "C:\\data\\report.txt"},
        // Slashes turn into backslashes after the doubles collapsed: // stays double.
        {"C:/data//report.txt", "C:\\data\\\\report.txt"},
        {"C:\\a\\\\\\b.txt", "C:\\a\\\\b.txt"},
        {"\\\\server\\share\\a.txt", "\\\\server\\share\\a.txt"},
        {"\\\\server\\\\share\\a.txt", "\\\\server\\share\\a.txt"},
        {"//server/share/a.txt", "\\\\server\\share\\a.txt"},
        {"a.txt", "a.txt"},
        {"", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path);
        EXPECT_STREQ(row.expected, NormalisePath(row.path).Text());
    }
}

TEST(SystemRootFromDirectory, CutsAtTheLastBackslashBeforeTheEnd)
{
    struct Row
    {
        const char* directory;
        const char* expected;
    };
    const Row rows[] = {
        {"C:\\Windows\\system32", "C:\\Windows\\"},
        {"C:\\Windows\\system32\\", "C:\\Windows\\"},
        {"D:\\WINNT\\System32", "D:\\WINNT\\"},
        {"C:", "C:\\"},
        {"C", "C\\"},
        {"", "\\"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.directory);
        EXPECT_STREQ(row.expected, SystemRootFromDirectory(row.directory).Text());
    }
}

TEST(BuildCommandLine, FillsPathAndSystemRoot)
{
    struct Row
    {
        const char* name;
        const char* commandTemplate;
        const char* path;
        const char* expected;
    };
    const Row rows[] = {
        {"%1 unquoted", "notepad.exe %1", "C:\\my data\\a b.txt", "notepad.exe \"C:\\my data\\a b.txt\""},
        {"%1 already quoted gets no second pair", "\"C:\\windows\\system32\\notepad.exe\" \"%1\"",
         "C:\\my data\\a.txt", "\"C:\\windows\\system32\\notepad.exe\" \"C:\\my data\\a.txt\""},
        {"quoted %1 followed by more", "app.exe \"%1\" /view", "C:\\a.txt", "app.exe \"C:\\a.txt\" /view"},
        {"a quote on one side only", "app.exe \"%1 /view", "C:\\a.txt", "app.exe \"\"C:\\a.txt\" /view"},
        {"no %1: quoted path after a blank", "viewer.exe %L", "C:\\a.txt", "viewer.exe %L \"C:\\a.txt\""},
        {"only the first %1 is filled", "diff.exe %1 %1", "C:\\a.txt", "diff.exe \"C:\\a.txt\" %1"},
        {"%1 alone", "%1", "C:\\a.exe", "\"C:\\a.exe\""},
        {"system root", "%SystemRoot%\\system32\\NOTEPAD.EXE %1", "C:\\a.txt",
         "C:\\Windows\\system32\\NOTEPAD.EXE \"C:\\a.txt\""},
        {"system root with quoted %1", "\"%SystemRoot%\\notepad.exe\" \"%1\"", "C:\\a.txt",
         "\"C:\\Windows\\notepad.exe\" \"C:\\a.txt\""},
        {"system root in other case is left", "%systemroot%\\notepad.exe %1", "C:\\a.txt",
         "%systemroot%\\notepad.exe \"C:\\a.txt\""},
        {"only the first system root is filled", "%SystemRoot%\\a.exe %SystemRoot%\\b %1", "C:\\a.txt",
         "C:\\Windows\\a.exe %SystemRoot%\\b \"C:\\a.txt\""},
        {"system root at the very end", "run.exe %1 %SystemRoot%", "C:\\a.txt", "run.exe \"C:\\a.txt\" C:\\Windows\\"},
        {"a path naming the system root stays as it is", "notepad.exe %1", "C:\\%SystemRoot%\\evil.txt",
         "notepad.exe \"C:\\%SystemRoot%\\evil.txt\""},
        {"a path naming the system root before the template's own", "\"%1\" %SystemRoot%\\x",
         "C:\\%SystemRoot%\\a.txt", "\"C:\\%SystemRoot%\\a.txt\" C:\\Windows\\x"},
        {"a path holding %1 is not filled again", "app.exe %1 /x", "C:\\100%1.txt", "app.exe \"C:\\100%1.txt\" /x"},
        {"network path", "notepad.exe \"%1\"", "\\\\server\\share\\a.txt", "notepad.exe \"\\\\server\\share\\a.txt\""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CTextBuffer line;
        ASSERT_TRUE(BuildCommandLine(row.commandTemplate, row.path, kSystem32, line));
        EXPECT_STREQ(row.expected, line.Text());
    }
}

TEST(BuildCommandLine, RefusesALineLongerThan1023Characters)
{
    const std::string commandTemplate = "app.exe %1";  // 8 characters besides %1, 2 quotes added
    const std::string fits(1023 - 10, 'p');
    CTextBuffer line("unchanged");
    ASSERT_TRUE(BuildCommandLine(commandTemplate.c_str(), fits.c_str(), kSystem32, line));
    EXPECT_EQ(1023, line.GetLength());

    CTextBuffer refused("unchanged");
    EXPECT_FALSE(BuildCommandLine(commandTemplate.c_str(), (fits + "p").c_str(), kSystem32, refused));
    EXPECT_STREQ("unchanged", refused.Text());
}

} // namespace
