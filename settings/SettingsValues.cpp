#include "settings/SettingsValues.h"

#include <cstdlib>
#include <cstring>

#include "text/TextBuffer.h"

namespace
{

// One "%ld" of "%ld,%ld,%ld": strtol reads the same numbers, and a number
// out of range gives LONG_MAX or LONG_MIN instead of undefined behaviour.
bool ReadNumber(const char*& cursor, uint16_t& value)
{
    char* end = nullptr;
    const long number = std::strtol(cursor, &end, 10);
    if (end == cursor)
        return false;
    value = static_cast<uint16_t>(static_cast<unsigned long>(number));
    cursor = end;
    return true;
}

bool ReadComma(const char*& cursor)
{
    if (*cursor != ',')
        return false;
    ++cursor;
    return true;
}

} // namespace

OptionValue ParseOptionValue(const char* text)
{
    char read[kOptionBufferSize] = "";
    std::strncpy(read, text, kOptionBufferSize - 1);
    if (TextEqualsIgnoringCase(read, "TRUE"))
        return OptionValue::True;
    if (TextEqualsIgnoringCase(read, "FALSE"))
        return OptionValue::False;
    return OptionValue::Other;
}

bool ParseSettingsDate(const char* text, SettingsDate& date)
{
    CTextBuffer fields(text);
    if (fields.ReplaceAll("/", ",") != 2)
        return false;
    const char* cursor = fields.Text();
    SettingsDate read{};
    if (!ReadNumber(cursor, read.month) || !ReadComma(cursor) || !ReadNumber(cursor, read.day) || !ReadComma(cursor) ||
        !ReadNumber(cursor, read.year))
        return false;
    date = read;
    return true;
}

std::vector<int> ParseColumnWidths(const char* text, size_t count)
{
    constexpr int kWidestColumn = 10000;
    std::vector<int> widths;
    const char* at = text;
    while (widths.size() < count)
    {
        while (*at == ' ')
            ++at;
        int width = 0;
        const char* digits = at;
        while (*at >= '0' && *at <= '9' && width <= kWidestColumn)
            width = width * 10 + (*at++ - '0');
        while (*at == ' ')
            ++at;
        if (at == digits || width < 1 || width > kWidestColumn)
            return {};
        widths.push_back(width);
        if (widths.size() < count && *at++ != ',')
            return {};
    }
    return *at == '\0' ? widths : std::vector<int>{};
}

std::string FormatColumnWidths(const std::vector<int>& widths)
{
    std::string text;
    for (const int width : widths)
    {
        if (!text.empty())
            text += ',';
        text += std::to_string(width);
    }
    return text;
}
