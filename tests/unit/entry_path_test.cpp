#include "actions/ReportPath.h"
#include "text/Path.h"

#include <gtest/gtest.h>

namespace
{

TEST(JoinPath, TrimsTheBaseAndJoinsWithOneBackslash)
{
    struct Row
    {
        const char* base;
        const char* name;
        const char* joined;
    };
    const Row rows[] = {
        {"C:\\data", "x.txt", "C:\\data\\x.txt"},
        {"C:\\data\\", "x.txt", "C:\\data\\x.txt"},
        {"C:\\", "a.txt", "C:\\a.txt"},
        {" C:\\data\t", "x.txt", "C:\\data\\x.txt"},
        {"\t C:\\data\\ ", "x.txt", "C:\\data\\x.txt"},
        {"D:\\Data ", "2023\\a.txt", "D:\\Data\\2023\\a.txt"},
        {"C:\\data\r\nrest", "x.txt", "C:\\data\\x.txt"},
        {"letters", "old", "letters\\old"},
        {"letters\\old", " report.doc ", "letters\\old\\ report.doc "},
        {"", "x.txt", "x.txt"},
        {" \t ", "sub\\a.txt", "sub\\a.txt"},
        {nullptr, "x.txt", "x.txt"},
        {"\\", "x.txt", "\\x.txt"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.base ? row.base : "(null)");
        EXPECT_STREQ(row.joined, JoinPath(row.base, row.name).Text());
    }
}

// Below the start folder the walk joins names exactly as found: a blank that
// begins or ends a name belongs to it.
TEST(AppendPathName, KeepsThePathAsItIs)
{
    struct Row
    {
        const char* path;
        const char* name;
        const char* joined;
    };
    const Row rows[] = {
        {" old", "x.txt", " old\\x.txt"},
        {"a\\b ", "c", "a\\b \\c"},
        {"C:\\", "*", "C:\\*"},
        {"", "*", "*"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path);
        CTextBuffer path(row.path);
        AppendPathName(path, row.name);
        EXPECT_STREQ(row.joined, path.Text());
    }
}

TEST(MakeReportPath, GoesIntoTheSettingsFolder)
{
    EXPECT_STREQ("C:\\users\\Public\\Documents\\Sorvane\\report.txt",
                 MakeReportPath("C:\\users\\Public\\Documents\\Sorvane\\Sorvane.ini", "report.txt").Text());
    EXPECT_STREQ("D:\\find.txt", MakeReportPath("D:\\Sorvane.ini", "find.txt").Text());
    // A drive-relative folder part ends in its colon; no backslash is added.
    EXPECT_STREQ("D:find.txt", MakeReportPath("D:Sorvane.ini", "find.txt").Text());
    // Before the settings path is known the report lands in the current folder.
    EXPECT_STREQ("report.txt", MakeReportPath("", "report.txt").Text());
}

} // namespace
