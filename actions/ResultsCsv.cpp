#include "actions/ResultsCsv.h"

#include <cstdio>

namespace
{

void AppendField(std::string& line, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos)
    {
        line += field;
        return;
    }
    line += '"';
    for (const char character : field)
    {
        // A quote inside a quoted field is doubled.
        if (character == '"')
            line += '"';
        line += character;
    }
    line += '"';
}

} // namespace

std::string ResultsCsvHeader()
{
    return "\xEF\xBB\xBFPath,Size,Modified";
}

std::string ResultsCsvLine(std::string_view fullPath, uint64_t size, const CalendarTime& modified)
{
    std::string line;
    line.reserve(fullPath.size() + 48);
    AppendField(line, fullPath);
    char rest[64];
    std::snprintf(rest,
                  sizeof rest,
                  ",%llu,%04u-%02u-%02u %02u:%02u:%02u",
                  static_cast<unsigned long long>(size),
                  modified.year,
                  modified.month,
                  modified.day,
                  modified.hour,
                  modified.minute,
                  modified.second);
    line += rest;
    return line;
}
