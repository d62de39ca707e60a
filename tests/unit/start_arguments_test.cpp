#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/StartArguments.h"

namespace
{

// Resolves against a current folder C:\cur as the platform would; a folder
// it does not know resolves to one that no row expects.
std::string Resolve(const std::string& folder)
{
    static const std::map<std::string, std::string> resolved = {
        {".", "C:\\cur\\"},
        {" . ", "C:\\cur\\"},
        {"..", "C:\\"},
        {"relative\\sub", "C:\\cur\\relative\\sub\\"},
        {"sub\\", "C:\\cur\\sub\\"},
        {"\\data", "C:\\data\\"},
        {"D:sub", "D:\\d\\sub\\"},
        {"unresolvable", ""},
    };
    const auto found = resolved.find(folder);
    return found == resolved.end() ? "X:\\not\\to\\be\\resolved" : found->second;
}

TEST(ParseStartArguments, FolderAndOptionalNamePatternOrNothing)
{
    struct Row
    {
        std::vector<std::string> arguments;
        bool taken;
        std::string folder;
        std::optional<std::string> namePattern;
    };
    const Row rows[] = {
        {{"D:\\Projects"}, true, "D:\\Projects", std::nullopt},
        {{"D:\\Projects", "*.cpp"}, true, "D:\\Projects", "*.cpp"},
        {{"\\\\server\\share\\\xD0\x96"}, true, "\\\\server\\share\\\xD0\x96", std::nullopt},
        {{"C:/data", "a b*.txt"}, true, "C:/data", "a b*.txt"},
        // The platform's splitting of a quoted folder ending in a backslash:
        // "D:\" and "D:\My Folder\" alone or followed by another argument,
        // "D:\" "*.cpp", "D:\Projects\" *.cpp, "D:\" "my file*.txt",
        // "D:\" "*.cpp; *.h", and "D:\" "*.cpp" extra (three arguments).
        {{"D:\""}, true, "D:\\", std::nullopt},
        {{"D:\\My Folder\"", "*.log"}, true, "D:\\My Folder\\", "*.log"},
        {{"D:\" *.cpp"}, true, "D:\\", "*.cpp"},
        {{"D:\\Projects\" *.cpp"}, true, "D:\\Projects\\", "*.cpp"},
        {{"D:\" my", "file*.txt"}, true, "D:\\", "my file*.txt"},
        {{"D:\" *.cpp;", "*.h"}, true, "D:\\", "*.cpp; *.h"},
        {{"D:\" *.cpp extra"}, false, "", std::nullopt},
        {{"D:\" \t"}, true, "D:\\", std::nullopt},
        // Blanks inside or around a folder are the user's to keep.
        {{" D:\\x "}, true, " D:\\x ", std::nullopt},
        // A folder that is not complete is resolved, shown without its final
        // backslash unless that is a drive's root; kept when it does not resolve.
        {{"."}, true, "C:\\cur", std::nullopt},
        {{" . ", "*.cpp"}, true, "C:\\cur", "*.cpp"},
        {{".."}, true, "C:\\", std::nullopt},
        {{"relative\\sub", "a b*.txt"}, true, "C:\\cur\\relative\\sub", "a b*.txt"},
        {{"sub\" *.cpp"}, true, "C:\\cur\\sub", "*.cpp"},
        {{"\\data"}, true, "C:\\data", std::nullopt},
        {{"D:sub"}, true, "D:\\d\\sub", std::nullopt},
        {{"unresolvable"}, true, "unresolvable", std::nullopt},
        {{}, false, "", std::nullopt},
        {{"D:\\Projects", "*.cpp", "extra"}, false, "", std::nullopt},
        {{""}, false, "", std::nullopt},
        {{"", "*.cpp"}, false, "", std::nullopt},
        {{"D:\\Projects", ""}, false, "", std::nullopt},
        {{" \t"}, false, "", std::nullopt},
        {{"D:\\Projects", "  "}, false, "", std::nullopt},
    };
    for (const Row& row : rows)
    {
        std::string shown;
        for (const std::string& argument : row.arguments)
            shown += "[" + argument + "]";
        SCOPED_TRACE(shown);
        const std::optional<StartArguments> start = ParseStartArguments(row.arguments, Resolve);
        ASSERT_EQ(start.has_value(), row.taken);
        if (start)
        {
            EXPECT_EQ(start->folder, row.folder);
            EXPECT_EQ(start->namePattern, row.namePattern);
        }
    }
}

} // namespace
