// Text For Search: "find.txt" beside the settings file lists every
// occurrence of the typed text in the selected files, and opens.
#include "ActionsTest.h"

namespace
{
using namespace SorvaneId;

class TextSearchTest : public OpenedReportsTest
{
};

TEST_F(TextSearchTest, WritesOneLinePerOccurrenceAndThePerFileProblems)
{
    CFixtureTree tree;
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
    DeleteFileIfThere(tree.PathOf("6 gone.txt"));
    const auto path = [&](const char* name) { return tree.PathOf(name); };

    const auto report = [](const std::string& text, const Strings& statusLines) {
        Strings lines = {"*********  Find Text Report **************", "search_text=\"" + text + "\"", "File\tStatus"};
        lines.insert(lines.end(), statusLines.begin(), statusLines.end());
        return TextFileLines(lines);
    };
    const std::string notFound = "Text not found in any of the selected files.";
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
        session->Dialog().Click(TextForSearch);
        EXPECT_EQ(ReadFileBytes(ReportPath("find.txt")), report(row.text, row.statusLines));
        opened.push_back(OpenedReport("find.txt"));
        EXPECT_EQ(m_recorder.WaitFor(opened.size()), opened);
    }
}

TEST_F(TextSearchTest, ABlankSearchTextDoesNothing)
{
    CFixtureTree tree;
    WriteFileBytes(tree.PathOf("a.txt"), " \t ");
    const auto session = StartOn(tree.Root());
    Select(*session, {"a.txt"});
    for (const char* text : {"", " ", "\t \t"})
    {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        session->Dialog().SetText(SearchText, text);
        // The click returns once the handler has run (a message box would
        // have held it): no report was written, so nothing can be opened.
        session->Dialog().Click(TextForSearch);
        EXPECT_FALSE(FileExists(ReportPath("find.txt")));
    }
    EXPECT_EQ(m_recorder.Recordings(), std::vector<Recording>{});
}
} // namespace
