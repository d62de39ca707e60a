#include "actions/ProblemMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

std::vector<std::string> Numbered(const char* prefix, int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(prefix + std::to_string(i));
    return lines;
}

TEST(BuildProblemMessage, TenLinesAtMostEachEndingInALineFeed)
{
    EXPECT_EQ("", BuildProblemMessage({}));
    EXPECT_EQ("one\n", BuildProblemMessage({"one"}));
    EXPECT_EQ("f1\nf2\nf3\nf4\nf5\nf6\nf7\nf8\nf9\nf10\n", BuildProblemMessage(Numbered("f", 10)));
    EXPECT_EQ("f1\nf2\nf3\nf4\nf5\nf6\nf7\nf8\nf9\nf10\n", BuildProblemMessage(Numbered("f", 12)));
}

} // namespace
