#include "actions/ProblemMessage.h"
#include "unit/NumberedTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST(BuildProblemMessage, TenLinesAtMostEachEndingInALineFeed)
{
    EXPECT_EQ("", BuildProblemMessage({}));
    EXPECT_EQ("one\n", BuildProblemMessage({"one"}));
    EXPECT_EQ("f1\nf2\nf3\nf4\nf5\nf6\nf7\nf8\nf9\nf10\n", BuildProblemMessage(NumberedTexts("f", 10)));
    EXPECT_EQ("f1\nf2\nf3\nf4\nf5\nf6\nf7\nf8\nf9\nf10\n", BuildProblemMessage(NumberedTexts("f", 12)));
}

} // namespace
