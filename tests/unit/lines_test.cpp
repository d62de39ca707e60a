#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/Lines.h"

namespace
{

TEST(JoinLines, CrLfBetweenLinesInTheirOrder)
{
    struct Row
    {
        std::vector<std::string> lines;
        std::string text;
    };
    const Row rows[] = {
        {{}, ""},
        {{"C:\\a\\x.txt"}, "C:\\a\\x.txt"},
        {{"C:\\b.txt", "C:\\a.txt", "C:\\c d\\e.txt"}, "C:\\b.txt\r\nC:\\a.txt\r\nC:\\c d\\e.txt"},
        // Names are not trimmed or quoted; an empty line is still a line.
        {{" lead.txt ", "", "\xD0\x96.txt"}, " lead.txt \r\n\r\n\xD0\x96.txt"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(JoinLines(row.lines), row.text);
}

} // namespace
