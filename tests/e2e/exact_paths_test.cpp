// Names that the platform's path rules would rewrite, paths far beyond
// MAX_PATH and folder links, end to end: every file is listed once under its
// own name (once per path that does not lead back onto itself), and every
// action reaches exactly the selected file, never its twin. The trees are
// made from the Linux side, where such names, depths and links are plain.
#include "ActionsTest.h"

#include "support/LongPath.h"
#include "support/UnixSide.h"

#include <cstdio>

namespace
{
using namespace SorvaneId;

// A fixture tree filled by a Linux script, and removed from the Linux side.
class CUnixTree
{
public:
    CUnixTree() : m_unixRoot(UnixPathOf(m_tree.Root())), m_removal(m_unixRoot) {}

    const std::string& Root() const { return m_tree.Root(); }
    std::string PathOf(const std::string& relative) const { return m_tree.PathOf(relative); }

    // Runs script in the tree's folder; false where Wine cannot run it.
    bool Make(const std::string& script) const
    {
        return m_unixRoot && RunUnixScript("cd " + ShellQuoted(*m_unixRoot) + " && " + script);
    }

private:
    CFixtureTree m_tree;
    std::optional<std::string> m_unixRoot;
    CUnixRemoval m_removal;
};

std::string UnixName(std::string relative)
{
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return ShellQuoted(relative);
}

// Fills the file with "needle" count times, last written on 2021-03-count
// at count o'clock UTC: its size, its time and its finds are its own.
std::string MakeFile(const std::string& relative, int count)
{
    const std::string number = std::to_string(count);
    return "printf needle%.0s $(seq " + number + ") > " + UnixName(relative) + " && touch -d '2021-03-" + number + " " +
           number + ":00:00 UTC' " + UnixName(relative);
}

// The line that the report gives the file that MakeFile made.
std::string ReportLine(const std::string& path, int count)
{
    char line[64];
    std::snprintf(line, sizeof line, "\t%d\t2021/03/%2d\t%02d:00:00", 6 * count, count, count);
    return path + line;
}

// The report's lines after its header line.
std::string ReportedFiles(const std::string& report)
{
    const std::string header = "file\tsize\tDate\tTime\r\n";
    const auto at = report.find(header);
    return at == std::string::npos ? "<no header in>\r\n" + report : report.substr(at + header.size());
}

struct TwinFile
{
    const char* name;
    int count; // of "needle"
};

// Each name beside the twin that the platform's rules would make of it.
const TwinFile kTwins[] = {
    {"a.txt", 1},
    {"a.txt ", 2},
    {"b.txt", 3},
    {"b.txt.", 4},
    {"sub\\s.txt", 5},
    {"sub.\\s.txt", 6},
    {"aux.txt", 7},
};

int CountOf(const std::string& name)
{
    for (const TwinFile& twin : kTwins)
    {
        if (name == twin.name)
            return twin.count;
    }
    throw CDriverError("no twin file " + name);
}

class ExactPathsTest : public OpenedReportsTest
{
protected:
    // The entries of names in the order the list shows them.
    static Strings InListOrder(const CSorvaneSession& session, const Strings& names)
    {
        Strings ordered;
        for (const std::string& entry : session.Entries())
        {
            if (std::find(names.begin(), names.end(), entry) != names.end())
                ordered.push_back(entry);
        }
        return ordered;
    }
};

TEST_F(ExactPathsTest, EachTwinIsListedOnceAndEveryActionReachesTheSelectedOne)
{
    CUnixTree tree;
    std::string script = "mkdir sub sub.";
    Strings names;
    for (const TwinFile& twin : kTwins)
    {
        script += " && " + MakeFile(twin.name, twin.count);
        names.push_back(twin.name);
    }
    if (!tree.Make(script))
        GTEST_SKIP() << "needs Wine, which runs the Linux side of the fixture";

    const auto session = StartOn(tree.Root());
    EXPECT_EQ(session->Entries(), SortedAsListed(names));
    EXPECT_EQ(session->Status(), FilesFound(names.size()));

    const Strings chosen = InListOrder(*session, {"a.txt ", "b.txt.", "sub.\\s.txt", "aux.txt"});
    Select(*session, chosen);
    RunAction(*session, Report);
    std::string reported;
    std::string found;
    for (const std::string& name : chosen)
    {
        reported += ReportLine(tree.PathOf(name), CountOf(name)) + "\r\n";
        for (int occurrence = 0; occurrence < CountOf(name); ++occurrence)
            found += tree.PathOf(name) + "\tText found.\r\n";
    }
    EXPECT_EQ(ReportedFiles(ReadFileBytes(ReportPath("report.txt")).value_or("")), reported);
    session->Dialog().SetText(SearchText, "needle");
    RunAction(*session, TextForSearch);
    EXPECT_EQ(ReadFileBytes(ReportPath("find.txt")),
              TextFileLines({"*********  Find Text Report **************", "search_text=\"needle\"", "File\tStatus"}) +
                  found);

    // Open passes the plain path: the program itself opens it as it is.
    const Strings opened = InListOrder(*session, {"a.txt ", "sub.\\s.txt", "aux.txt"});
    Select(*session, opened);
    session->Dialog().Click(Open);
    std::vector<Recording> expected = {OpenedReport("find.txt"), OpenedReport("report.txt")};
    for (const std::string& name : opened)
        expected.push_back(Opened(tree.PathOf(name)));
    EXPECT_EQ(m_recorder.WaitFor(expected.size()), SortedByCommandLine(expected));
    EXPECT_TRUE(NoMessageBox(*session));

    Select(*session, chosen);
    session->Dialog().PostClick(Delete);
    EXPECT_EQ(AnswerNextBox(*session, IDYES), "Are you sure that you want to permenantly delete 4 files");
    EXPECT_TRUE(WaitUntilListed(*session, SortedAsListed({"a.txt", "b.txt", "sub\\s.txt"})));
    for (const std::string& name : names)
    {
        const bool wasChosen = std::find(chosen.begin(), chosen.end(), name) != chosen.end();
        EXPECT_EQ(ExistsVerbatim(tree.PathOf(name)), !wasChosen) << "[" << name << "]";
    }
    EXPECT_TRUE(NoMessageBox(*session));
}

TEST_F(ExactPathsTest, FilesBelowLongAndDeepPathsAndWithTheLongestNamesAreListedAndReported)
{
    CUnixTree tree;
    // Five folders of 130 characters: the file lies below a folder path of
    // more than 650.
    std::string deepFolder;
    for (const char letter : {'P', 'Q', 'R', 'S', 'T'})
        deepFolder += (deepFolder.empty() ? "" : "\\") + std::string(130, letter);
    const std::string deepFile = deepFolder + "\\deep.txt";
    // 1,500 folders, one in another.
    std::string chainFile = "chain";
    for (int level = 0; level < 1500; ++level)
        chainFile += "\\d";
    chainFile += "\\last.txt";
    const std::string longestName = std::string(251, 'n') + ".txt";
    if (!tree.Make("mkdir -p " + UnixName(deepFolder) + " && " + MakeFile(deepFile, 2) +
                   " && mkdir chain && (cd chain && for level in $(seq 1500); do mkdir d && cd d || exit 1; done && " +
                   MakeFile("last.txt", 3) + ") && " + MakeFile(longestName, 4)))
        GTEST_SKIP() << "needs Wine, which runs the Linux side of the fixture";

    // Under Wine, opening a folder takes longer the more folders lie above
    // it: a minute or more for the whole chain.
    const auto session = StartWith({{"Directory", tree.Root()}, {"Filter", "*"}}, Milliseconds(240000));
    const Strings expected = SortedAsListed({deepFile, chainFile, longestName});
    EXPECT_EQ(session->Entries(), expected);
    EXPECT_EQ(session->Status(), FilesFound(3));

    Select(*session, expected);
    RunAction(*session, Report);
    std::string reported;
    for (const std::string& entry : expected)
        reported += ReportLine(tree.PathOf(entry), entry == deepFile ? 2 : entry == chainFile ? 3 : 4) + "\r\n";
    EXPECT_EQ(ReportedFiles(ReadFileBytes(ReportPath("report.txt")).value_or("")), reported);
    EXPECT_EQ(m_recorder.WaitFor(1), std::vector<Recording>{OpenedReport("report.txt")});
    EXPECT_TRUE(NoMessageBox(*session));
}

// Links to the folder itself, to its parent, two levels up, to a sibling,
// and a loop through two links: the search ends, and each file is listed
// once per path that does not come back to a folder already on it.
TEST_F(ExactPathsTest, AWalkThroughFolderLinksEndsAndListsEachFileOncePerPath)
{
    CUnixTree tree;
    if (!tree.Make("mkdir -p a/deeper b x y && printf f > a/f.txt && printf g > b/g.txt && printf x > x/xf.txt && "
                   "printf y > y/yf.txt && ln -s . a/self && ln -s .. a/up && ln -s ../b a/sib && "
                   "ln -s ../.. a/deeper/up2 && ln -s ../y x/l1 && ln -s ../x y/l2"))
        GTEST_SKIP() << "needs Wine, which runs the Linux side of the fixture";

    const auto session = StartOn(tree.Root());
    EXPECT_EQ(
        session->Entries(),
        SortedAsListed(
            {"a\\f.txt", "a\\sib\\g.txt", "b\\g.txt", "x\\l1\\yf.txt", "x\\xf.txt", "y\\l2\\xf.txt", "y\\yf.txt"}));
    EXPECT_EQ(session->Status(), FilesFound(7));
}

} // namespace
