#include "actions/EntryPath.h"

#include <gtest/gtest.h>

namespace
{

TEST(MakeEntryPath, JoinsFolderAndEntry)
{
    struct Row
    {
        const char* folder;
        const char* entry;
        const char* expected;
    };
    const Row rows[] = {
        {"D:\\Data ", "2023\\a.txt", "D:\\Data\\2023\\a.txt"},
        {"C:\\", "a.txt", "C:\\a.txt"},
        {"\t C:\\Data\\ \t", "a.txt", "C:\\Data\\a.txt"},
        {"C:\\Data\r\nD:\\Other", "a.txt", "C:\\Data\\a.txt"},
        {"", "a.txt", "a.txt"},
        {" \t ", "sub\\a.txt", "sub\\a.txt"},
        {nullptr, "a.txt", "a.txt"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.folder ? row.folder : "(null)");
        EXPECT_STREQ(row.expected, MakeEntryPath(row.folder, row.entry).Text());
    }
}

TEST(MakeReportPath, GoesIntoTheSettingsFolder)
{
    EXPECT_STREQ("C:\\users\\Public\\Documents\\Sorvane\\report.txt",
                 MakeReportPath("C:\\users\\Public\\Documents\\Sorvane\\Sorvane.ini", "report.txt").Text());
    EXPECT_STREQ("D:\\find.txt", MakeReportPath("D:\\Sorvane.ini", "find.txt").Text());
    // Before the settings path is known the report lands in the current folder.
    EXPECT_STREQ("report.txt", MakeReportPath("", "report.txt").Text());
}

} // namespace
