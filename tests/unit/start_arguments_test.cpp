#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/StartArguments.h"

namespace
{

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
        {{"relative\\sub", "a b*.txt"}, true, "relative\\sub", "a b*.txt"},
        {{"\\\\server\\share\\\xD0\x96"}, true, "\\\\server\\share\\\xD0\x96", std::nullopt},
        // The platform's splitting of "D:\" and "D:\My Folder\".
        {{"D:\""}, true, "D:\\", std::nullopt},
        {{"D:\\My Folder\"", "*.log"}, true, "D:\\My Folder\\", "*.log"},
        // Blanks inside or around a folder are the user's to keep.
        {{" D:\\x "}, true, " D:\\x ", std::nullopt},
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
        const std::optional<StartArguments> start = ParseStartArguments(row.arguments);
        ASSERT_EQ(start.has_value(), row.taken);
        if (start)
        {
            EXPECT_EQ(start->folder, row.folder);
            EXPECT_EQ(start->namePattern, row.namePattern);
        }
    }
}

} // namespace
