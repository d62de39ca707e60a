#pragma once
// What the result list's cells and the saved results say of a found file.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "search/FoundFiles.h"
#include "search/ResultOrder.h"

// As the system's file manager shows a size: kilobytes rounded up, with the
// user's digit grouping ("1,234 KB", "0 KB").
std::string KilobytesText(uint64_t bytes);

// The user's time zone as it is now, for many conversions in a row: asking
// the system for it costs several times more than a conversion.
std::optional<TIME_ZONE_INFORMATION> ActiveTimeZone();

// A FILETIME count (UTC) as the local time it was in zone, the active time
// zone when none is given; all zero when it does not convert.
SYSTEMTIME LocalTimeOf(uint64_t fileTime, const TIME_ZONE_INFORMATION* zone = nullptr);

// The local time in the user's short date format, a blank and the user's
// short time format; "" for a time the platform cannot convert.
std::wstring ShortDateTimeText(uint64_t fileTime);

// The text of column for file.
std::wstring ResultCellText(const CFoundFiles& files, size_t file, ResultColumn column);
