/*
 * Checks the conversion of a file time, a count of ticks from the start of 1601, into calendar
 * fields. One test compares chosen instants, many of them at edges of the calendar; the other
 * walks day by day beside a simple calendar of its own, so that a slip in the leap year rule shows
 * at the first wrong date.
 */
#include "actions/FileTimeFields.h"
#include "unit/FixedTimes.h"

#include <gtest/gtest.h>

namespace
{

TEST(CalendarFromFileTime, KnownInstants)
{
    struct Row
    {
        uint64_t ticks;
        CalendarTime expected;
    };
    // One tick short of a second still gives second 0, because fractions are cut off. The 1900 row
    // is the day after February 28, as 1900 had no leap day; 2000 had one.
    const Row rows[] = {
        {0, {1601, 1, 1, 0, 0, 0}},
        {kTicksPerSecond - 1, {1601, 1, 1, 0, 0, 0}},
        {kJuly5th2023, {2023, 7, 5, 9, 4, 3}},
        {116444736000000000, {1970, 1, 1, 0, 0, 0}},
        {133537247990000000, {2024, 2, 29, 23, 59, 59}},
        {94405824000000000, {1900, 3, 1, 0, 0, 0}},
        {125962992000000000, {2000, 2, 29, 12, 0, 0}},
        {2650467743990000000, {9999, 12, 31, 23, 59, 59}},
        {0x7FFFFFFFFFFFFFFF, {30828, 9, 14, 2, 48, 5}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.ticks);
        const CalendarTime t = CalendarFromFileTime(row.ticks);
        EXPECT_EQ(row.expected.year, t.year);
        EXPECT_EQ(row.expected.month, t.month);
        EXPECT_EQ(row.expected.day, t.day);
        EXPECT_EQ(row.expected.hour, t.hour);
        EXPECT_EQ(row.expected.minute, t.minute);
        EXPECT_EQ(row.expected.second, t.second);
    }
}

// Every day from 1601 to 2800 against a plain day-by-day calendar walk.
TEST(CalendarFromFileTime, FollowsTheGregorianCalendarDayByDay)
{
    const unsigned monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    uint64_t ticks = 12 * 3600 * kTicksPerSecond + 34 * 60 * kTicksPerSecond + 56 * kTicksPerSecond;
    // These 1200 years are three whole 400-year cycles, so each kind of century year occurs: 2000
    // gets 366 days, 1900 and 2100 get 365.
    for (unsigned year = 1601; year <= 2800; ++year)
    {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        for (unsigned month = 1; month <= 12; ++month)
        {
            const unsigned days = monthDays[month - 1] + (month == 2 && leap ? 1 : 0);
            for (unsigned day = 1; day <= days; ++day, ticks += kTicksPerDay)
            {
                const CalendarTime t = CalendarFromFileTime(ticks);
                // An assertion, so the walk ends at the first wrong day instead of reporting the
                // same slip for the days after it.
                ASSERT_TRUE(t.year == year && t.month == month && t.day == day && t.hour == 12 && t.minute == 34 &&
                            t.second == 56)
                    << year << "/" << month << "/" << day << " came out as " << t.year << "/" << t.month << "/"
                    << t.day;
            }
        }
    }
}

} // namespace
