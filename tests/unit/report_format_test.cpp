#include "actions/FileTimeFields.h"
#include "actions/FilesReport.h"
#include "report_capture.h"

#include <gtest/gtest.h>

namespace
{

constexpr uint64_t kTicksPerDay = 86400 * kTicksPerSecond;
// 5 July 2023 09:04:03 UTC.
constexpr uint64_t kJuly5th2023 = 133330214430000000;

TEST(SizeText, AppearsOnlyAbove204800Bytes)
{
    struct Row
    {
        uint64_t bytes;
        const char* text;
    };
    const Row rows[] = {
        {0, ""},
        {204800, ""},
        {204801, "0.2 MB"},
        {1048576, "1.0 MB"},
        {1100000, "1.0 MB"},
        {1153434, "1.1 MB"},
        {5368709120ULL, "5120.0 MB"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(row.text, FormatSizeText(row.bytes));
    }
}

TEST(CalendarFromFileTime, KnownInstants)
{
    struct Row
    {
        uint64_t ticks;
        CalendarTime expected;
    };
    const Row rows[] = {
        {0, {1601, 1, 1, 0, 0, 0}},
        {kTicksPerSecond - 1, {1601, 1, 1, 0, 0, 0}},
        {kJuly5th2023, {2023, 7, 5, 9, 4, 3}},
        {116444736000000000, {1970, 1, 1, 0, 0, 0}},
        {133537247990000000, {2024, 2, 29, 23, 59, 59}},
        {94405824000000000, {1900, 3, 1, 0, 0, 0}},
        {125962992000000000, {2000, 2, 29, 12, 0, 0}},
        {2650467743990000000, {9999, 12, 31, 23, 59, 59}},
        {0x7FFFFFFFFFFFFFFF, {30828, 9, 14, 2, 48, 5}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.ticks);
        const CalendarTime t = CalendarFromFileTime(row.ticks);
        EXPECT_EQ(row.expected.year, t.year);
        EXPECT_EQ(row.expected.month, t.month);
        EXPECT_EQ(row.expected.day, t.day);
        EXPECT_EQ(row.expected.hour, t.hour);
        EXPECT_EQ(row.expected.minute, t.minute);
        EXPECT_EQ(row.expected.second, t.second);
    }
}

// Every day from 1601 to 2800 against a plain day-by-day calendar walk.
TEST(CalendarFromFileTime, FollowsTheGregorianCalendarDayByDay)
{
    const unsigned monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    uint64_t ticks = 12 * 3600 * kTicksPerSecond + 34 * 60 * kTicksPerSecond + 56 * kTicksPerSecond;
    for (unsigned year = 1601; year <= 2800; ++year)
    {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        for (unsigned month = 1; month <= 12; ++month)
        {
            const unsigned days = monthDays[month - 1] + (month == 2 && leap ? 1 : 0);
            for (unsigned day = 1; day <= days; ++day, ticks += kTicksPerDay)
            {
                const CalendarTime t = CalendarFromFileTime(ticks);
                ASSERT_TRUE(t.year == year && t.month == month && t.day == day && t.hour == 12 && t.minute == 34 &&
                            t.second == 56)
                    << year << "/" << month << "/" << day << " came out as " << t.year << "/" << t.month << "/"
                    << t.day;
            }
        }
    }
}

TEST(CFilesReport, WritesSummaryHeaderAndOneLinePerFileInOrder)
{
    CFilesReport report;
    report.AddFile("C:\\data\\big.bin", 5000000000ULL, kJuly5th2023);
    report.AddUnreachable("C:\\data\\gone.txt");
    report.AddFile("C:\\data\\empty.txt", 0, kJuly5th2023 + 6 * kTicksPerDay + 3600 * kTicksPerSecond);

    const std::string expected = "*********  Sorvane Report *************\r\n"
                                 "NumFiles\t3\r\n"
                                 "TotalSizeBytes\t5000000000\t4768.4 MB\r\n"
                                 "******************************************\r\n"
                                 "file\tsize\tDate\tTime\r\n"
                                 "C:\\data\\big.bin\t5000000000\t2023/07/ 5\t09:04:03\r\n"
                                 "C:\\data\\gone.txt\tUnable to access\r\n"
                                 "C:\\data\\empty.txt\t0\t2023/07/11\t10:04:03\r\n";
    EXPECT_EQ(expected, CaptureWritten([&](IReportOutput& file) { report.Write(file); }));
}

TEST(CFilesReport, WithoutFilesEndsAtTheColumnHeader)
{
    const CFilesReport report;
    EXPECT_EQ("*********  Sorvane Report *************\r\n"
              "NumFiles\t0\r\n"
              "TotalSizeBytes\t0\t\r\n"
              "******************************************\r\n"
              "file\tsize\tDate\tTime\r\n",
              CaptureWritten([&](IReportOutput& file) { report.Write(file); }));
}

TEST(CFilesReport, TotalAtTheThresholdHasNoSizeTextOneByteMoreHas)
{
    CFilesReport atThreshold;
    atThreshold.AddFile("a", 204000, 0);
    atThreshold.AddFile("b", 800, 0);
    EXPECT_NE(std::string::npos, CaptureWritten([&](IReportOutput& f) { atThreshold.Write(f); })
                                     .find("\r\nTotalSizeBytes\t204800\t\r\n"));

    CFilesReport above;
    above.AddFile("a", 204000, 0);
    above.AddUnreachable("b");
    above.AddFile("c", 801, 0);
    const std::string text = CaptureWritten([&](IReportOutput& f) { above.Write(f); });
    EXPECT_NE(std::string::npos, text.find("\r\nNumFiles\t3\r\nTotalSizeBytes\t204801\t0.2 MB\r\n")) << text;
}

} // namespace
