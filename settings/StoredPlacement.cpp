#include "settings/StoredPlacement.h"

#include "settings/SettingsValues.h"

namespace
{

void SkipBlanks(const char*& cursor)
{
    while (*cursor == ' ' || *cursor == '\t')
        ++cursor;
}

// An optional minus and at most six digits: the range checks then never
// meet an overflow.
bool ReadInteger(const char*& cursor, int lowest, int highest, int& value)
{
    SkipBlanks(cursor);
    const bool negative = *cursor == '-';
    if (negative)
        ++cursor;
    long number = 0;
    int digits = 0;
    for (; *cursor >= '0' && *cursor <= '9'; ++cursor, ++digits)
    {
        if (digits == 6)
            return false;
        number = number * 10 + (*cursor - '0');
    }
    if (digits == 0)
        return false;
    if (negative)
        number = -number;
    if (number < lowest || number > highest)
        return false;
    value = static_cast<int>(number);
    SkipBlanks(cursor);
    return true;
}

// "a,b" with each number in [lowest, highest] and nothing else.
bool ReadPair(const std::map<std::string, std::string>& values, const char* key, int lowest, int highest, int& first,
              int& second)
{
    const auto found = values.find(key);
    if (found == values.end())
        return false;
    const char* cursor = found->second.c_str();
    if (!ReadInteger(cursor, lowest, highest, first) || *cursor != ',')
        return false;
    ++cursor;
    return ReadInteger(cursor, lowest, highest, second) && *cursor == '\0';
}

} // namespace

void WriteStoredPlacement(const StoredPlacement& placement, std::map<std::string, std::string>& values)
{
    values[kWindowPositionKey] = std::to_string(placement.left) + "," + std::to_string(placement.top);
    values[kWindowSizeKey] = std::to_string(placement.width) + "," + std::to_string(placement.height);
    values[kWindowMaximizedKey] = placement.maximized ? "TRUE" : "FALSE";
}

std::optional<StoredPlacement> ReadStoredPlacement(const std::map<std::string, std::string>& values)
{
    StoredPlacement placement{};
    if (!ReadPair(values, kWindowPositionKey, -kLargestCoordinate, kLargestCoordinate, placement.left, placement.top) ||
        !ReadPair(values, kWindowSizeKey, 1, kLargestCoordinate, placement.width, placement.height))
        return std::nullopt;
    const auto maximized = values.find(kWindowMaximizedKey);
    if (maximized == values.end())
        return std::nullopt;
    switch (ParseOptionValue(maximized->second.c_str()))
    {
    case OptionValue::True:
        placement.maximized = true;
        return placement;
    case OptionValue::False:
        placement.maximized = false;
        return placement;
    case OptionValue::Other:
        break;
    }
    return std::nullopt;
}
