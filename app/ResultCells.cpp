/*
 * Formats a found file's name, folder, size and time for display. ResultCellText picks the column
 * and widens the ANSI texts, while sizes and times go through helpers that can also be called
 * alone. A time that cannot be converted ends as an empty text.
 */
#include "app/ResultCells.h"

#include "framework/system/AnsiText.h"
#include "framework/system/UserNumber.h"

namespace
{

std::wstring Widened(std::string_view text)
{
    // A string_view need not end in a NUL, so it is copied into a string first.
    return AnsiToWide(std::string(text).c_str());
}

} // namespace

std::string KilobytesText(uint64_t bytes)
{
    // Rounds up without adding to bytes, which could overflow: 1025 gives 1 plus 1, so 2 KB, and
    // 1024 stays 1 KB.
    return UserNumber(bytes / 1024 + (bytes % 1024 != 0 ? 1 : 0)) + " KB";
}

std::optional<TIME_ZONE_INFORMATION> ActiveTimeZone()
{
    TIME_ZONE_INFORMATION zone{};
    if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID)
        return std::nullopt;
    return zone;
}

SYSTEMTIME LocalTimeOf(uint64_t fileTime, const TIME_ZONE_INFORMATION* zone)
{
    // The first cast keeps the low 32 bits and the shift yields the high ones.
    FILETIME utc{static_cast<DWORD>(fileTime), static_cast<DWORD>(fileTime >> 32)};
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    // Daylight saving time as it was on that date, as the file manager shows it.
    if (!FileTimeToSystemTime(&utc, &universal) || !SystemTimeToTzSpecificLocalTime(zone, &universal, &local))
        return {};
    return local;
}

std::wstring ShortDateTimeText(uint64_t fileTime)
{
    const SYSTEMTIME local = LocalTimeOf(fileTime);
    // A converted FILETIME has a year of 1601 or later, so year 0 can only be LocalTimeOf's
    // failure.
    if (local.wYear == 0)
        return {};
    wchar_t date[80];
    wchar_t time[80];
    if (!GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &local, nullptr, date, 80) ||
        !GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &local, nullptr, time, 80))
        return {};
    return std::wstring(date) + L" " + time;
}

std::wstring ResultCellText(const CFoundFiles& files, size_t file, ResultColumn column)
{
    switch (column)
    {
    case ResultColumn::Name:
        return Widened(files.Name(file));
    case ResultColumn::Folder:
        return Widened(files.Folder(file));
    case ResultColumn::Size:
        return AnsiToWide(KilobytesText(files.Size(file)).c_str());
    case ResultColumn::Modified:
        return ShortDateTimeText(files.LastWriteTime(file));
    }
    return {};
}
