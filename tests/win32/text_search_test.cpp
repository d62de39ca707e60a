// The text search over real files.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/ReportFile.h"
#include "actions/ResultActions.h"
#include "actions/TextSearchAction.h"
#include "message_box_answerer.h"
#include "result_window.h"
#include "scratch_folder.h"
#include "settings/SettingsPath.h"

namespace
{

using Strings = std::vector<std::string>;

// Runs the search over the paths in their given order and returns the written report as one
// string, so a test compares the wording, order and number of its lines at once.
std::string Search(const char* text, const std::vector<std::string>& paths)
{
    // On the heap, because 20 MiB would not fit on a default thread stack. The one buffer serves
    // all the paths of a call.
    const std::unique_ptr<unsigned char[]> buffer(new unsigned char[kTextSearchReadLimit]);
    TextSearchReport report;
    SearchFiles(text, paths, buffer.get(), report);
    const ScratchFolder out;
    {
        // The inner block ends the life of the file's owner, so the report is flushed and closed
        // before Read opens it.
        const UniqueStdioFile file = OpenStdioFile((out / "find.txt").c_str(), "w");
        report.Write(file.get(), text);
    }
    return ScratchFolder::Read(out / "find.txt");
}

const char kHeading[] = "*********  Find Text Report **************\r\n";

TEST(SearchFiles, ReportsEveryOccurrenceAndEveryFileThatCouldNotBeSearched)
{
    const ScratchFolder folder;
    // The second occurrence ends with the last byte of the file. Each occurrence gives a line, so
    // this path is expected twice.
    const std::string twice = folder.Write("twice.txt", "needle, then\r\nneedle");
    const std::string gone = folder / "gone.txt";
    // Near misses that must give no line: another letter case, and a word that breaks off one
    // letter before the end of the file.
    const std::string none = folder.Write("none.txt", "no such text; Needle, needl");
    // Five bytes against a text of six: too short to match, which is not reported as a problem.
    const std::string shorter = folder.Write("short.txt", "needl");
    const std::string held = folder.Write("held.txt", "needle");
    // The length is explicit because the string would otherwise stop at the leading NUL and be
    // empty. The nine bytes are a NUL, six letters, 0xFF and a NUL.
    const std::string binary = folder.Write("binary.bin", std::string("\0needle\xff\0", 9));
    // Open without sharing: the search cannot open it.
    HANDLE holder = CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);

    const std::string text = Search("needle", {twice, gone, none, shorter, held, binary});
    // Held until the search is over, so that the search meets the locked file.
    CloseHandle(holder);
    EXPECT_EQ(std::string(kHeading) + "search_text=\"needle\"\r\nFile\tStatus\r\n" + twice + "\tText found.\r\n" +
                  twice + "\tText found.\r\n" + gone + "\tUnable to access\r\n" + held +
                  "\tProblem opening file.\r\n" + binary + "\tText found.\r\n",
              text);
}

TEST(SearchFiles, OverlappingOccurrencesAndFilesAsLongAsTheText)
{
    const ScratchFolder folder;
    // "aa" begins at offsets 0, 1 and 2 of "aaaa", so three lines are expected; continuing after
    // the end of each match would find only two.
    const std::string four = folder.Write("four.txt", "aaaa");
    const std::string exact = folder.Write("exact.txt", "aa");
    const std::string upper = folder.Write("upper.txt", "AAAA");
    EXPECT_EQ(std::string(kHeading) + "search_text=\"aa\"\r\nFile\tStatus\r\n" + four + "\tText found.\r\n" + four +
                  "\tText found.\r\n" + four + "\tText found.\r\n" + exact + "\tText found.\r\n",
              Search("aa", {four, upper, exact}));
}

TEST(SearchFiles, OnlyTheFirst20MiBAreSearched)
{
    const ScratchFolder folder;
    // With this limit, the first XYZ of inside.bin fills offsets limit - 3 to limit - 1 and the
    // second begins at limit. In across.bin the Z lies at limit, one byte too far, so only one
    // line is expected in all.
    const size_t limit = kTextSearchReadLimit;
    // Ends exactly at the limit, then once more after it.
    const std::string inside = folder.Write("inside.bin", std::string(limit - 3, '.') + "XYZ" + "XYZ");
    // Begins before the limit and ends after it.
    const std::string across = folder.Write("across.bin", std::string(limit - 2, '.') + "XYZ");
    // After a longer file, the buffer's stale bytes beyond a short file are not compared.
    const std::string small = folder.Write("small.bin", "..X");
    EXPECT_EQ(std::string(kHeading) + "search_text=\"XYZ\"\r\nFile\tStatus\r\n" + inside + "\tText found.\r\n",
              Search("XYZ", {inside, across, small}));
}

// Sets the settings path into a missing folder, so that the handler's
// report cannot be created and nothing is launched.
class TextForSearchHandler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kept for TearDown, since the settings path is global and outlives the fixture.
        m_saved = g_pszSettingsPath;
        m_settings = m_folder / "missing\\Sorvane.ini";
        // The global points into m_settings, so that string must not change until TearDown has put
        // the old pointer back.
        g_pszSettingsPath = m_settings.c_str();
        m_window.Add({"a.txt"});
        m_window.SelectAll();
        m_folder.Write("a.txt", "some text");
    }
    // Runs before the fixture's members are destroyed, so the global is never left pointing into a
    // dead string.
    void TearDown() override { g_pszSettingsPath = m_saved; }

    const ScratchFolder m_folder;
    const ResultWindow m_window;
    std::string m_settings;
    const char* m_saved = nullptr;
};

TEST_F(TextForSearchHandler, BlankSearchTextDoesNothing)
{
    for (const char* blank : {"", " ", " \t  "})
    {
        m_window.SetText(ResultWindow::kSearchTextEdit, blank);
        // A new one for each blank text, so a message from one round cannot count in the next. If
        // the handler went on to the report, its failure would show here, as in the test below; no
        // message means that it stopped earlier.
        const MessageBoxAnswerer answerer;
        SearchTextInSelectedFiles(m_window.Handle(), m_folder.Path().c_str());
        EXPECT_EQ(Strings{}, answerer.Texts()) << "[" << blank << "]";
    }
}

TEST_F(TextForSearchHandler, NamesAReportThatCannotBeCreated)
{
    m_window.SetText(ResultWindow::kSearchTextEdit, " text ");
    const MessageBoxAnswerer answerer;
    SearchTextInSelectedFiles(m_window.Handle(), m_folder.Path().c_str());
    // The report's path is the settings path with the file name replaced: missing\Sorvane.ini
    // gives missing\find.txt.
    EXPECT_EQ(Strings{"Unable to create file: " + (m_folder / "missing\\find.txt")}, answerer.Texts());
}

} // namespace
