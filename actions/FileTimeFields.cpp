#include "actions/FileTimeFields.h"

namespace
{

constexpr uint64_t kSecondsPerDay = 86400;

// Proleptic Gregorian date of a day count since 1 March 1600: eras of 400
// years (146097 days) repeat exactly, and starting the year in March puts the
// leap day at its end.
void DateFromDays(uint64_t days, unsigned& year, unsigned& month, unsigned& day)
{
    const uint64_t era = days / 146097;
    const uint64_t dayOfEra = days % 146097;
    const uint64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const uint64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const uint64_t monthIndex = (5 * dayOfYear + 2) / 153; // 0 = March
    day = static_cast<unsigned>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<unsigned>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<unsigned>(1600 + era * 400 + yearOfEra + (month <= 2 ? 1 : 0));
}

} // namespace

CalendarTime CalendarFromFileTime(uint64_t ticks)
{
    // 1 January 1601 is day 306 after 1 March 1600.
    constexpr uint64_t kDaysFromMarch1600 = 306;
    const uint64_t seconds = ticks / kTicksPerSecond;
    const uint64_t secondOfDay = seconds % kSecondsPerDay;

    CalendarTime time{};
    DateFromDays(seconds / kSecondsPerDay + kDaysFromMarch1600, time.year, time.month, time.day);
    time.hour = static_cast<unsigned>(secondOfDay / 3600);
    time.minute = static_cast<unsigned>(secondOfDay / 60 % 60);
    time.second = static_cast<unsigned>(secondOfDay % 60);
    return time;
}
