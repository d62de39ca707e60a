/*
 * Checks the closing status text of a search: blank when both totals are zero, otherwise the file
 * count, with the unread folders added only if there are some.
 */
#include "search/FinalStatus.h"

#include <gtest/gtest.h>

namespace
{

TEST(FinalStatusText, CountsTheFilesAndSaysWhatCouldNotBeRead)
{
    const struct
    {
        SearchTotals totals;
        const char* text;
    } rows[] = {
        {{0, 0}, ""},
        {{1, 0}, "1 files found"},
        {{65535, 0}, "65535 files found"},
        {{0, 1}, "0 files found; 1 folders could not be read"},
        {{37, 12}, "37 files found; 12 folders could not be read"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FinalStatusText(row.totals), row.text);
    }
}

} // namespace
