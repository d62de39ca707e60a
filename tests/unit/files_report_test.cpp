/*
 * Checks the text of the files report and of the size in megabytes that it shows. Files are added
 * to a CFilesReport one by one, then Write sends the whole report to an output whose text is
 * captured and compared. The summary with count and total comes before the file lines, so the
 * tests add the files first and write last.
 */
#include "actions/FileTimeFields.h"
#include "actions/FilesReport.h"
#include "unit/FixedTimes.h"
#include "unit/report_capture.h"

#include <gtest/gtest.h>

namespace
{

TEST(FormatSizeText, AppearsOnlyAbove204800Bytes)
{
    struct Row
    {
        uint64_t bytes;
        const char* text;
    };
    // The figure is the bytes divided by 1048576, to one decimal: 204801 gives 0.195, shown as
    // 0.2, and 1100000 gives 1.049, shown as 1.0. The last row needs more than 32 bits.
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

TEST(CFilesReport, WritesSummaryHeaderAndOneLinePerFileInOrder)
{
    CFilesReport report;
    report.AddFile("C:\\data\\big.bin", 5000000000ULL, kJuly5th2023);
    report.AddUnreachable("C:\\data\\gone.txt");
    report.AddFile("C:\\data\\empty.txt", 0, kJuly5th2023 + 6 * kTicksPerDay + 3600 * kTicksPerSecond);

    // An unreachable file counts in NumFiles but adds no bytes, while an empty file keeps its full
    // line. A day below 10 is padded with a blank, an hour with a zero.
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
    // The searched text starts and ends with a line break, so it matches a whole line: the tab
    // after the total stays even with no size text behind it.
    EXPECT_NE(std::string::npos,
              CaptureWritten([&](IReportOutput& f) { atThreshold.Write(f); }).find("\r\nTotalSizeBytes\t204800\t\r\n"));

    CFilesReport above;
    above.AddFile("a", 204000, 0);
    above.AddUnreachable("b");
    above.AddFile("c", 801, 0);
    const std::string text = CaptureWritten([&](IReportOutput& f) { above.Write(f); });
    EXPECT_NE(std::string::npos, text.find("\r\nNumFiles\t3\r\nTotalSizeBytes\t204801\t0.2 MB\r\n")) << text;
}

} // namespace
