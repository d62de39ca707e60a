/*
 * Compares the complete text that CTextSearchReport writes with the expected report. Each test
 * first adds results per file, then has Write send the report to the output that CaptureWritten
 * supplies, and checks the captured string. A report consists of a heading, the quoted search
 * text, a column line and the status lines in the order they were added; a single not-found line
 * stands in when there are none.
 */
#include "actions/TextSearchReport.h"
#include "unit/report_capture.h"

#include <gtest/gtest.h>

namespace
{

const char kHeading[] = "*********  Find Text Report **************\r\n";

TEST(CTextSearchReport, WithoutStatusLinesSaysTextNotFound)
{
    CTextSearchReport report;
    // A count of 0 adds no status line, so this file alone still leads to the not-found line.
    report.AddTextFound("C:\\a.txt", 0);
    EXPECT_EQ(std::string(kHeading) + "search_text=\"needle\"\r\n"
                                      "File\tStatus\r\n"
                                      "Text not found in any of the selected files.\r\n",
              CaptureWritten([&](IReportOutput& file) { report.Write(file, "needle"); }));
}

TEST(CTextSearchReport, WritesStatusLinesInOrderOneFoundLinePerOccurrence)
{
    CTextSearchReport report;
    report.AddTextFound("C:\\a.txt", 3);
    report.AddUnableToAccess("C:\\gone.txt");
    report.AddProblemOpening("C:\\locked.txt");
    report.AddProblemReading("C:\\short.txt");
    report.AddTextFound("C:\\b.txt", 1);
    // The search text goes out unescaped between its quotes: the blank, the inner quotes and the
    // tab all stay as they are.
    EXPECT_EQ(std::string(kHeading) + "search_text=\" say \"hi\"\t\"\r\n"
                                      "File\tStatus\r\n"
                                      "C:\\a.txt\tText found.\r\n"
                                      "C:\\a.txt\tText found.\r\n"
                                      "C:\\a.txt\tText found.\r\n"
                                      "C:\\gone.txt\tUnable to access\r\n"
                                      "C:\\locked.txt\tProblem opening file.\r\n"
                                      "C:\\short.txt\tProblem reading file.\r\n"
                                      "C:\\b.txt\tText found.\r\n",
              CaptureWritten([&](IReportOutput& file) { report.Write(file, " say \"hi\"\t"); }));
}

TEST(CTextSearchReport, AFailureLineAloneSuppressesTextNotFound)
{
    // A file that couldn't be searched leaves open whether it holds the text, and its line is
    // enough to drop the not-found message.
    CTextSearchReport report;
    report.AddUnableToAccess("C:\\gone.txt");
    const std::string text = CaptureWritten([&](IReportOutput& file) { report.Write(file, "x"); });
    EXPECT_EQ(std::string::npos, text.find("Text not found")) << text;
    EXPECT_NE(std::string::npos, text.find("File\tStatus\r\nC:\\gone.txt\tUnable to access\r\n")) << text;
}

// A frequent text's many lines leave in large writes: the lines that meet the
// writes' seams arrive whole, and nothing is lost or doubled.
TEST(CTextSearchReport, AFrequentTextsLinesArriveWholeAcrossLargeWrites)
{
    CTextSearchReport report;
    // Each line takes 29 bytes, so this file alone yields 7,250,000 bytes.
    report.AddTextFound("C:\\frequent.txt", 250000);
    report.AddProblemReading("C:\\shrunk.txt");
    report.AddTextFound("C:\\b.txt", 1);
    std::string expected = std::string(kHeading) + "search_text=\"e\"\r\nFile\tStatus\r\n";
    for (int i = 0; i < 250000; ++i)
        expected += "C:\\frequent.txt\tText found.\r\n";
    expected += "C:\\shrunk.txt\tProblem reading file.\r\nC:\\b.txt\tText found.\r\n";
    const std::string written = CaptureWritten([&](IReportOutput& file) { report.Write(file, "e"); });
    // Sizes are compared first, and the contents with a plain ==, so that a failure doesn't print
    // megabytes of text.
    ASSERT_EQ(expected.size(), written.size());
    EXPECT_TRUE(expected == written);
}

} // namespace
