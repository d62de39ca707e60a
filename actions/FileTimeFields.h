#pragma once
// Calendar fields of a FILETIME count, in UTC: no time-zone conversion.
#include <cstdint>

// FILETIME counts in 100-nanosecond intervals.
constexpr uint64_t kTicksPerSecond = 10000000;

struct CalendarTime
{
    unsigned year;
    unsigned month; // 1-12
    unsigned day;   // 1-31
    unsigned hour;
    unsigned minute;
    unsigned second;
};

// ticks: 100-nanosecond intervals since 1 January 1601 00:00 UTC (a FILETIME
// as one 64-bit number). Every value converts, including those past 30827.
CalendarTime CalendarFromFileTime(uint64_t ticks);
