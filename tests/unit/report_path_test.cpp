#include "actions/ReportPath.h"

#include <gtest/gtest.h>

namespace
{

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
