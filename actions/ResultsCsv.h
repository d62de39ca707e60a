#pragma once
// The found files saved as CSV: UTF-8 with a byte-order mark, lines ended in
// CR LF, the header "Path,Size,Modified", then per file its full path, its
// size in bytes and its last-write time as "YYYY-MM-DD hh:mm:ss" local time;
// a field that holds ",", a quote or a line break is quoted (RFC 4180).
#include <cstdint>
#include <string>
#include <string_view>

#include "actions/FileTimeFields.h"

// The first line, the byte-order mark before it.
std::string ResultsCsvHeader();

// One file's line, without its CR LF.
std::string ResultsCsvLine(std::string_view fullPath, uint64_t size, const CalendarTime& modified);
