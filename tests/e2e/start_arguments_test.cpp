// A folder, or a folder and a name filter, on Sorvane's command line, as
// "Send To", an Explorer menu entry or a script passes them.
#include "SorvaneTest.h"

namespace
{
using namespace SorvaneId;
using Strings = std::vector<std::string>;

class StartArgumentsTest : public SorvaneTest
{
};

TEST_F(StartArgumentsTest, AFolderAndAFilterStartTheSearchAsAnEditWouldOthersAreIgnored)
{
    CFixtureTree stored;
    stored.AddFile("stored.txt");
    CFixtureTree given;
    given.AddFile("one.cpp");
    given.AddFile("two.txt");
    const std::string folder = given.Root();
    struct Row
    {
        const char* name;
        std::string arguments;
        std::string folder;
        std::string filter;
        Strings entries;
    };
    const Row rows[] = {
        {"a folder", "\"" + folder + "\"", folder, "*.txt", {"two.txt"}},
        {"a folder and a filter", "\"" + folder + "\" \"*.cpp\"", folder, "*.cpp", {"one.cpp"}},
        {"unquoted", folder + " *.cpp", folder, "*.cpp", {"one.cpp"}},
        // As Explorer passes a drive: the closing backslash escapes the quote.
        {"a quoted folder ending in a backslash", "\"" + folder + "\\\"", folder + "\\", "*.txt", {"two.txt"}},
        // Its quote escaped, the rest of the line joins the folder: split back.
        {"a quoted folder ending in a backslash and a filter",
         "\"" + folder + "\\\" \"*.cpp\"",
         folder + "\\",
         "*.cpp",
         {"one.cpp"}},
        {"a quoted folder ending in a backslash and a filter with a blank",
         "\"" + folder + "\\\" \"*.cpp; *.txt\"",
         folder + "\\",
         "*.cpp; *.txt",
         {"one.cpp", "two.txt"}},
        {"a quoted folder ending in a backslash and two more arguments",
         "\"" + folder + "\\\" \"*.cpp\" more",
         stored.Root(),
         "*.txt",
         {"stored.txt"}},
        {"three arguments", "\"" + folder + "\" *.cpp more", stored.Root(), "*.txt", {"stored.txt"}},
        {"an empty argument", "\"\"", stored.Root(), "*.txt", {"stored.txt"}},
        {"an empty filter", "\"" + folder + "\" \"\"", stored.Root(), "*.txt", {"stored.txt"}},
        {"a blank folder", "\"  \"", stored.Root(), "*.txt", {"stored.txt"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        WriteSettings({{"Directory", stored.Root()}, {"Filter", "*.txt"}});
        const CSorvaneSession session(row.arguments);
        ASSERT_TRUE(session.WaitForStartupSearch());
        EXPECT_EQ(session.Dialog().Text(Folder), row.folder);
        EXPECT_EQ(session.Dialog().Text(NamePattern), row.filter);
        EXPECT_EQ(session.Entries(), row.entries);
        // Stored as an edit is: with the save that follows the start.
        ASSERT_TRUE(WaitUntil([] { return ReadSetting("RecursiveSearch").has_value(); }, Milliseconds(10000)));
        EXPECT_EQ(ReadSetting("Directory"), row.folder);
        EXPECT_EQ(ReadSetting("Filter"), row.filter);
    }
}
// Shown and saved complete, so that the next start searches the same folder.
TEST_F(StartArgumentsTest, ARelativeFolderIsMadeCompleteAgainstTheCurrentFolder)
{
    CFixtureTree given;
    given.AddFile("one.cpp");
    const std::string name = given.Root().substr(given.Root().rfind('\\') + 1);
    const struct
    {
        const char* name;
        std::string arguments;
        bool currentFolder; // the folder is the one Sorvane started in, else given
        Strings entries;
    } rows[] = {
        {"the current folder", ". \"*.cpp\"", true, {}},
        {"a sibling of the current folder", "..\\" + name + " *.cpp", false, {"one.cpp"}},
        {"a sibling ending in a backslash", "\"..\\" + name + "\\\" \"*.cpp\"", false, {"one.cpp"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        WriteSettings({});
        const CSorvaneSession session(row.arguments);
        ASSERT_TRUE(session.WaitForStartupSearch());
        const std::string folder = row.currentFolder ? session.CurrentFolder().Root() : given.Root();
        EXPECT_EQ(session.Dialog().Text(Folder), folder);
        EXPECT_EQ(session.Entries(), row.entries);
        ASSERT_TRUE(WaitUntil([] { return ReadSetting("RecursiveSearch").has_value(); }, Milliseconds(10000)));
        EXPECT_EQ(ReadSetting("Directory"), folder);
    }
}
} // namespace
