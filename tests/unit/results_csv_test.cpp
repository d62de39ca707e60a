// The found files' CSV lines: the header with its byte-order mark, and each
// file's fields, quoted where RFC 4180 asks.
#include <gtest/gtest.h>

#include <string>

#include "actions/ResultsCsv.h"

namespace
{

TEST(ResultsCsv, TheHeaderFollowsTheByteOrderMark)
{
    EXPECT_EQ(ResultsCsvHeader(), "\xEF\xBB\xBFPath,Size,Modified");
}

TEST(ResultsCsv, QuotesAPathHoldingACommaAQuoteOrALineBreak)
{
    const CalendarTime time{2023, 7, 5, 9, 4, 3};
    const struct
    {
        const char* path;
        const char* line;
    } rows[] = {
        {"C:\\data\\plain.txt", "C:\\data\\plain.txt,42,2023-07-05 09:04:03"},
        {"C:\\data\\a,b.txt", "\"C:\\data\\a,b.txt\",42,2023-07-05 09:04:03"},
        {"C:\\data\\say \"hi\".txt", "\"C:\\data\\say \"\"hi\"\".txt\",42,2023-07-05 09:04:03"},
        {"C:\\data\\two\nlines", "\"C:\\data\\two\nlines\",42,2023-07-05 09:04:03"},
        {"C:\\data\\cr\r.txt", "\"C:\\data\\cr\r.txt\",42,2023-07-05 09:04:03"},
        {"C:\\data\\'single' and blanks .txt", "C:\\data\\'single' and blanks .txt,42,2023-07-05 09:04:03"},
        {"C:\\\xD0\xB4\xD0\xB0.txt", "C:\\\xD0\xB4\xD0\xB0.txt,42,2023-07-05 09:04:03"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ResultsCsvLine(row.path, 42, time), row.line);
}

TEST(ResultsCsv, WritesSizesInBytesAndTimesInFullWithLeadingZeros)
{
    EXPECT_EQ(ResultsCsvLine("a", 0, {1601, 1, 1, 0, 0, 0}), "a,0,1601-01-01 00:00:00");
    EXPECT_EQ(ResultsCsvLine("a", 18446744073709551615ull, {30827, 12, 31, 23, 59, 59}),
              "a,18446744073709551615,30827-12-31 23:59:59");
}

} // namespace
