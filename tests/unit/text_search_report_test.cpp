#include "actions/TextSearchReport.h"
#include "stdio_capture.h"

#include <gtest/gtest.h>

namespace
{

const char kHeading[] = "*********  Find Text Report **************\n";

TEST(TextSearchReport, WithoutStatusLinesSaysTextNotFound)
{
    TextSearchReport report;
    report.AddTextFound("C:\\a.txt", 0);
    EXPECT_EQ(std::string(kHeading) + "search_text=\"needle\"\n"
                                      "File\tStatus\n"
                                      "Text not found in any of the selected files.\n",
              CaptureWritten([&](std::FILE* file) { report.Write(file, "needle"); }));
}

TEST(TextSearchReport, WritesStatusLinesInOrderOneFoundLinePerOccurrence)
{
    TextSearchReport report;
    report.AddTextFound("C:\\a.txt", 3);
    report.AddUnableToAccess("C:\\gone.txt");
    report.AddProblemOpening("C:\\locked.txt");
    report.AddProblemReading("C:\\short.txt");
    report.AddTextFound("C:\\b.txt", 1);
    EXPECT_EQ(std::string(kHeading) + "search_text=\" say \"hi\"\t\"\n"
                                      "File\tStatus\n"
                                      "C:\\a.txt\tText found.\n"
                                      "C:\\a.txt\tText found.\n"
                                      "C:\\a.txt\tText found.\n"
                                      "C:\\gone.txt\tUnable to access\n"
                                      "C:\\locked.txt\tProblem opening file.\n"
                                      "C:\\short.txt\tProblem reading file.\n"
                                      "C:\\b.txt\tText found.\n",
              CaptureWritten([&](std::FILE* file) { report.Write(file, " say \"hi\"\t"); }));
}

TEST(TextSearchReport, AFailureLineAloneSuppressesTextNotFound)
{
    TextSearchReport report;
    report.AddUnableToAccess("C:\\gone.txt");
    const std::string text = CaptureWritten([&](std::FILE* file) { report.Write(file, "x"); });
    EXPECT_EQ(std::string::npos, text.find("Text not found")) << text;
    EXPECT_NE(std::string::npos, text.find("File\tStatus\nC:\\gone.txt\tUnable to access\n")) << text;
}

} // namespace
