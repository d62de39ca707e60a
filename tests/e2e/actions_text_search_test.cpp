// Text For Search: "find.txt" beside the settings file lists every
// occurrence of the typed text in the selected files, and opens.
#include "ActionsTest.h"

namespace
{
using namespace SorvaneId;

// The two tests with tables select files row by row, run the search, compare find.txt byte for
// byte and expect one more launch each time. The blank-text test expects neither a report nor a
// launch.
class TextSearchTest : public OpenedReportsTest
{
};

TEST_F(TextSearchTest, WritesOneLinePerOccurrenceAndThePerFileProblems)
{
    CFixtureTree tree;
    // For the text "aa", "aaaa" matches at offsets 0, 1 and 2, so occurrences may overlap, and
    // "xyzaa" matches in its very last bytes. The next three must not match: one is upper case,
    // one is shorter than the text, one differs in its second byte.
    const struct
    {
        const char* name;
        const char* bytes;
    } files[] = {
        {"1 overlapping.txt", "aaaa"},
        {"2 at the end.txt", "xyzaa"},
        {"3 other case.txt", "AAAA"},
        {"4 shorter.txt", "a"},
        {"5 last byte differs.txt", "ab"},
        {"6 gone.txt", "aa"},
        {"7 quoted.txt", "they say \"aa\", I say \"aa\""},
    };
    for (const auto& file : files)
        WriteFileBytes(tree.PathOf(file.name), file.bytes);
    const auto session = StartOn(tree.Root());
    ASSERT_EQ(session->Entries().size(), std::size(files));
    // Removed after the listing, so that it can be selected but not read.
    DeleteFileIfThere(tree.PathOf("6 gone.txt"));
    const auto path = [&](const char* name) { return tree.PathOf(name); };

    const auto report = [](const std::string& text, const Strings& statusLines) {
        Strings lines = {"*********  Find Text Report **************", "search_text=\"" + text + "\"", "File\tStatus"};
        lines.insert(lines.end(), statusLines.begin(), statusLines.end());
        return TextFileLines(lines);
    };
    const std::string notFound = "Text not found in any of the selected files.";
    // The not-found line stands alone: when a file cannot be accessed, that problem is listed
    // instead, even though no file held the text. Quotes in the text are copied unescaped. The
    // text " aa" keeps its leading blank; trimmed, it would be found three times in the first
    // file.
    const struct
    {
        std::string text;
        Strings selection;
        Strings statusLines;
    } rows[] = {
        {"aa",
         {"1 overlapping.txt", "2 at the end.txt", "3 other case.txt", "4 shorter.txt", "5 last byte differs.txt"},
         {path("1 overlapping.txt") + "\tText found.",
          path("1 overlapping.txt") + "\tText found.",
          path("1 overlapping.txt") + "\tText found.",
          path("2 at the end.txt") + "\tText found."}},
        {"aa", {"3 other case.txt", "4 shorter.txt", "5 last byte differs.txt"}, {notFound}},
        {"aa", {"3 other case.txt", "6 gone.txt"}, {path("6 gone.txt") + "\tUnable to access"}},
        {"say \"aa\"",
         {"7 quoted.txt"},
         {path("7 quoted.txt") + "\tText found.", path("7 quoted.txt") + "\tText found."}},
        {" aa", {"1 overlapping.txt"}, {notFound}},
    };
    std::vector<Recording> opened;
    for (const auto& row : rows)
    {
        SCOPED_TRACE("text \"" + row.text + "\", selected: " + ::testing::PrintToString(row.selection));
        session->Dialog().SetText(SearchText, row.text);
        Select(*session, row.selection);
        RunAction(*session, TextForSearch);
        EXPECT_EQ(ReadFileBytes(ReportPath("find.txt")), report(row.text, row.statusLines));
        opened.push_back(OpenedReport("find.txt"));
        EXPECT_EQ(m_recorder.WaitFor(opened.size()), opened);
    }
}

TEST_F(TextSearchTest, ABlankSearchTextDoesNothing)
{
    CFixtureTree tree;
    // The content includes blanks, so a search for a single blank would have something to find.
    WriteFileBytes(tree.PathOf("a.txt"), " \t ");
    const auto session = StartOn(tree.Root());
    Select(*session, {"a.txt"});
    for (const char* text : {"", " ", "\t \t"})
    {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        session->Dialog().SetText(SearchText, text);
        // Nothing runs: no report is written, so nothing can be opened.
        RunAction(*session, TextForSearch);
        EXPECT_FALSE(FileExists(ReportPath("find.txt")));
    }
    EXPECT_EQ(m_recorder.Recordings(), std::vector<Recording>{});
}

// A UTF-8 text in UTF-16 of the byte order of mark, behind the mark.
std::string Utf16File(const std::string& utf8, const std::string& mark)
{
    // The first call only measures and the second converts. As the length is passed explicitly, no
    // terminating zero is counted or written. An empty text gives length 0, and so a file of the
    // mark alone.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    std::string bytes = mark;
    // Any mark other than fe ff is written as given and followed by units with the low byte first.
    const bool bigEndian = mark == "\xfe\xff";
    for (const wchar_t unit : wide)
    {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        // The letter E, 0x0045, becomes 00 45 in big-endian order and 45 00 in little-endian
        // order. The braces build strings of exactly two characters, so the zero byte is kept.
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// Match case and Whole word as the user leaves them when clicking Text For
// Search, over the same text in UTF-8 and in UTF-16 of either byte order.
TEST_F(TextSearchTest, MatchesCaseAndWholeWordsAsTheOptionsSay)
{
    CFixtureTree tree;
    const std::string english = "Error: an error, errors and ERROR.";
    // In UTF-8 the capital ẞ takes three bytes and ß two, so GRÖẞE has 8 bytes against 7 for
    // größe: a search that ignores case cannot assume that a match is as long as the text.
    const std::string german = "Größe: GRÖẞE, größer";
    const struct
    {
        const char* name;
        // A std::string rather than a C string, which would end at the first zero byte of the
        // UTF-16 texts.
        std::string bytes;
    } files[] = {
        {"en utf-16be.txt", Utf16File(english, "\xfe\xff")},
        {"en utf-16le.txt", Utf16File(english, "\xff\xfe")},
        {"en utf-8.txt", english},
        {"de utf-16le.txt", Utf16File(german, "\xff\xfe")},
        {"de utf-8.txt", german},
    };
    for (const auto& file : files)
        WriteFileBytes(tree.PathOf(file.name), file.bytes);
    const auto session = StartOn(tree.Root());
    ASSERT_EQ(session->Entries().size(), std::size(files));
    const Strings englishFiles = {"en utf-16be.txt", "en utf-16le.txt", "en utf-8.txt"};
    const Strings germanFiles = {"de utf-16le.txt", "de utf-8.txt"};

    // The English text has Error, error, errors and ERROR: 4 matches ignoring case, 3 as whole
    // words because errors drops out, 2 with case matched (error and the start of errors), and 1
    // with both. In the German text, matching case finds only the größe inside größer.
    const struct
    {
        std::string text;
        bool matchCase;
        bool wholeWord;
        Strings selection;
        size_t foundInEach;
    } rows[] = {
        {"error", true, false, englishFiles, 2},
        {"error", false, false, englishFiles, 4},
        {"error", false, true, englishFiles, 3},
        {"error", true, true, englishFiles, 1},
        {"größe", true, false, germanFiles, 1},
        {"größe", false, false, germanFiles, 3},
        {"größe", false, true, germanFiles, 2},
    };
    std::vector<Recording> opened;
    for (const auto& row : rows)
    {
        SCOPED_TRACE("text \"" + row.text + "\", match case " + std::to_string(row.matchCase) + ", whole word " +
                     std::to_string(row.wholeWord));
        const CDialogDriver& dialog = session->Dialog();
        dialog.SetText(SearchText, row.text);
        // A click toggles the box, and its state carries over from the row before, so it is
        // clicked only when it differs from what the row wants.
        if (dialog.IsChecked(MatchCase) != row.matchCase)
            dialog.Click(MatchCase);
        if (dialog.IsChecked(WholeWord) != row.wholeWord)
            dialog.Click(WholeWord);
        Select(*session, row.selection);
        RunAction(*session, TextForSearch);
        Strings lines = {
            "*********  Find Text Report **************", "search_text=\"" + row.text + "\"", "File\tStatus"};
        // A line names no position, so the occurrences in one file give equal lines: the first row
        // expects 2 for each of 3 files, 6 in all, grouped by file.
        for (const std::string& entry : row.selection)
            lines.insert(lines.end(), row.foundInEach, tree.PathOf(entry) + "\tText found.");
        EXPECT_EQ(ReadFileBytes(ReportPath("find.txt")), TextFileLines(lines));
        opened.push_back(OpenedReport("find.txt"));
        EXPECT_EQ(m_recorder.WaitFor(opened.size()), opened);
    }
}
} // namespace
