// The text search over real files.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/win32/FileTextSearch.h"
#include "actions/win32/ReportFile.h"
#include "actions/win32/Win32FileReader.h"
#include "framework/system/UniqueHandle.h"
#include "support/FileBytes.h"
#include "support/FixtureTree.h"
#include "unit/report_capture.h"

namespace
{

std::string Written(const CTextSearchReport& report, const char* text)
{
    return CaptureWritten([&](IReportOutput& output) { report.Write(output, text); });
}

std::string Search(const char* text, const std::vector<std::string>& paths, const TextSearchOptions& options = {})
{
    CWin32FileReader files;
    CTextSearchReport report;
    EXPECT_TRUE(SearchFiles(text, options, paths, files, report));
    return Written(report, text);
}

const char kHeading[] = "*********  Find Text Report **************\r\n";

TEST(SearchFiles, ReportsEveryOccurrenceAndEveryFileThatCouldNotBeSearched)
{
    const CFixtureTree folder;
    const std::string twice = folder.AddFileBytes("twice.txt", "needle, then\r\nneedle");
    const std::string gone = folder.PathOf("gone.txt");
    const std::string none = folder.AddFileBytes("none.txt", "no such text; Needle, needl");
    const std::string shorter = folder.AddFileBytes("short.txt", "needl");
    const std::string held = folder.AddFileBytes("held.txt", "needle");
    const std::string binary = folder.AddFileBytes("binary.bin", std::string("\0needle\xff\0", 9));
    // Open without sharing: the search cannot open it.
    std::string text;
    {
        const UniqueKernelHandle holder(
            CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(holder);
        text = Search("needle", {twice, gone, none, shorter, held, binary});
    }
    EXPECT_EQ(std::string(kHeading) + "search_text=\"needle\"\r\nFile\tStatus\r\n" + twice + "\tText found.\r\n" +
                  twice + "\tText found.\r\n" + gone + "\tUnable to access\r\n" + held + "\tProblem opening file.\r\n" +
                  binary + "\tText found.\r\n",
              text);
}

TEST(SearchFiles, OverlappingOccurrencesAndFilesAsLongAsTheText)
{
    const CFixtureTree folder;
    const std::string four = folder.AddFileBytes("four.txt", "aaaa");
    const std::string exact = folder.AddFileBytes("exact.txt", "aa");
    const std::string upper = folder.AddFileBytes("upper.txt", "AAAA");
    EXPECT_EQ(std::string(kHeading) + "search_text=\"aa\"\r\nFile\tStatus\r\n" + four + "\tText found.\r\n" + four +
                  "\tText found.\r\n" + four + "\tText found.\r\n" + exact + "\tText found.\r\n",
              Search("aa", {four, upper, exact}));
}

// The text as typed, in the process's code page, is searched in UTF-16 where
// a file's mark says so ("\xe9" is windows-1252 for U+00E9 here).
TEST(SearchFiles, FindsTheTypedTextInUtf16FilesOfEitherByteOrder)
{
    const CFixtureTree folder;
    const std::string little = folder.AddFileBytes("little.txt",
                                                   std::string("\xff\xfe"
                                                               "c\0"
                                                               "a\0"
                                                               "f\0"
                                                               "\xe9\0",
                                                               10));
    const std::string big = folder.AddFileBytes("big.txt",
                                                std::string("\xfe\xff"
                                                            "\0c"
                                                            "\0a"
                                                            "\0f"
                                                            "\0\xe9",
                                                            10));
    const std::string unmarked = folder.AddFileBytes("unmarked.txt",
                                                     std::string("c\0"
                                                                 "a\0"
                                                                 "f\0"
                                                                 "\xe9\0",
                                                                 8));
    EXPECT_EQ(std::string(kHeading) + "search_text=\"caf\xe9\"\r\nFile\tStatus\r\n" + little + "\tText found.\r\n" +
                  big + "\tText found.\r\n",
              Search("caf\xe9", {little, big, unmarked}));
}

// Without Match case the typed text, widened from the process's code page,
// folds in UTF-16 files; in the others only its UTF-8 characters fold, and
// "\xc9" (windows-1252 for U+00C9) is a byte that is no UTF-8.
TEST(SearchFiles, IgnoresCaseAndKeepsToWholeWordsAsAsked)
{
    const CFixtureTree folder;
    const std::string utf16 = folder.AddFileBytes("utf16.txt",
                                                  std::string("\xff\xfe"
                                                              "C\0a\0f\0\xe9\0,\0 \0"
                                                              "c\0a\0f\0\xe9\0s\0",
                                                              24));
    const std::string legacy = folder.AddFileBytes("legacy.txt", "caf\xe9, CAF\xc9, caf\xc9s");
    const std::string utf8 = folder.AddFileBytes("utf8.txt", "CAF\xc3\x89");
    TextSearchOptions ignoreCase;
    ignoreCase.matchCase = false;
    TextSearchOptions wholeWord = ignoreCase;
    wholeWord.wholeWord = true;
    const std::string heading = std::string(kHeading) + "search_text=\"CAF\xc9\"\r\nFile\tStatus\r\n";
    EXPECT_EQ(heading + utf16 + "\tText found.\r\n" + utf16 + "\tText found.\r\n" + legacy + "\tText found.\r\n" +
                  legacy + "\tText found.\r\n",
              Search("CAF\xc9", {utf16, legacy, utf8}, ignoreCase));
    EXPECT_EQ(heading + utf16 + "\tText found.\r\n" + legacy + "\tText found.\r\n",
              Search("CAF\xc9", {utf16, legacy, utf8}, wholeWord));
}

TEST(SearchFiles, OnlyTheFirst20MiBAreSearched)
{
    const CFixtureTree folder;
    const size_t limit = kTextSearchReadLimit;
    // Ends exactly at the limit, then once more after it.
    const std::string inside = folder.AddFileBytes("inside.bin", std::string(limit - 3, '.') + "XYZ" + "XYZ");
    // Begins before the limit and ends after it.
    const std::string across = folder.AddFileBytes("across.bin", std::string(limit - 2, '.') + "XYZ");
    // After a longer file, the buffer's stale bytes beyond a short file are not compared.
    const std::string small = folder.AddFileBytes("small.bin", "..X");
    EXPECT_EQ(std::string(kHeading) + "search_text=\"XYZ\"\r\nFile\tStatus\r\n" + inside + "\tText found.\r\n",
              Search("XYZ", {inside, across, small}));
}

TEST(SearchFiles, ReadsTheFirst20MiBInPiecesAndNoMore)
{
    const CFixtureTree folder;
    const size_t limit = kTextSearchReadLimit;
    const size_t piece = kScanPieceSize;
    const struct
    {
        const char* name;
        size_t size;
        size_t textEnd; // the text's last byte is byte textEnd of the file, counting from 1
        bool found;
    } rows[] = {
        {"across the seam of the first two pieces", 3 * piece, piece + 1, true},
        {"exactly 20 MiB, text on its last byte", limit, limit, true},
        {"one byte more, text on the last byte read", limit + 1, limit, true},
        {"one byte more, text on the byte past it", limit + 1, limit + 1, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::string bytes(row.size, '.');
        bytes.replace(row.textEnd - 3, 3, "XYZ");
        const std::string path = folder.AddFileBytes("file.bin", bytes);
        EXPECT_EQ(std::string(kHeading) + "search_text=\"XYZ\"\r\nFile\tStatus\r\n" +
                      (row.found ? path + "\tText found.\r\n" : "Text not found in any of the selected files.\r\n"),
                  Search("XYZ", {path}));
    }
}

// With Whole word, the character right after a word that ends at the limit
// is read from the file.
TEST(SearchFiles, JudgesAWordAtThe20MiBLimitByTheNextCharacter)
{
    const CFixtureTree folder;
    const size_t limit = kTextSearchReadLimit;
    const std::string letter = folder.AddFileBytes("letter.txt", std::string(limit - 4, ' ') + "words");
    const std::string stop = folder.AddFileBytes("stop.txt", std::string(limit - 4, ' ') + "word.");
    TextSearchOptions wholeWord;
    wholeWord.wholeWord = true;
    EXPECT_EQ(std::string(kHeading) + "search_text=\"word\"\r\nFile\tStatus\r\n" + stop + "\tText found.\r\n",
              Search("word", {letter, stop}, wholeWord));
}

// Cuts each file to half its size once it has been queried, as another
// program could between the query and the read.
class CShrinkingFiles : public CWin32FileReader
{
public:
    bool Query(const std::string& path, uint64_t& size) override
    {
        if (!CWin32FileReader::Query(path, size))
            return false;
        const UniqueKernelHandle file(
            CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        LARGE_INTEGER half;
        half.QuadPart = static_cast<LONGLONG>(size / 2);
        if (file && SetFilePointerEx(file.get(), half, nullptr, FILE_BEGIN) && SetEndOfFile(file.get()))
            ++m_cut;
        return true;
    }
    // Read by the test once the search has ended.
    int Cut() const { return m_cut; }

private:
    int m_cut = 0;
};

TEST(SearchFiles, AFileThatShrankAfterItsQueryCouldNotBeRead)
{
    const CFixtureTree folder;
    // The text stands in the half that is left, and in the first piece.
    const std::string small = folder.AddFileBytes("small.txt", "XYZ" + std::string(100, '.'));
    const std::string large = folder.AddFileBytes("large.txt", "XYZ" + std::string(3 * kScanPieceSize, '.'));
    CShrinkingFiles reader;
    CTextSearchReport report;
    ASSERT_TRUE(ScanFiles("XYZ", u"XYZ", {}, {small, large}, reader, report));
    ASSERT_EQ(2, reader.Cut());
    EXPECT_EQ(std::string(kHeading) + "search_text=\"XYZ\"\r\nFile\tStatus\r\n" + small +
                  "\tProblem reading file.\r\n" + large + "\tProblem reading file.\r\n",
              Written(report, "XYZ"));
}

} // namespace
