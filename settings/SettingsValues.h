#pragma once
// How values read from "Sorvane.ini" are understood.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Option keys ("UseBefore", ...) are read into a buffer of this size, so at
// most their first 8 characters are compared.
constexpr int kOptionBufferSize = 9;

enum class OptionValue
{
    True,
    False,
    Other,
};

// "TRUE" or "FALSE", ignoring the case of a-z, over the first 8 characters.
OptionValue ParseOptionValue(const char* text);

struct SettingsDate
{
    uint16_t month;
    uint16_t day;
    uint16_t year;
};

// A month/day/year text with exactly two "/": three signed decimal numbers,
// white space before each skipped, anything after the third ignored, each
// cut to its low 16 bits. False leaves date unchanged. Whether the date
// exists is for the picker to decide.
bool ParseSettingsDate(const char* text, SettingsDate& date);

// The widths of a list's columns are read into a buffer of this size.
constexpr int kColumnWidthsCapacity = 64;

// count widths in pixels separated by ",", each a whole number from 1 to
// 10000 (blanks around it allowed); none when the text holds anything else.
std::vector<int> ParseColumnWidths(const char* text, size_t count);
// The widths as ParseColumnWidths reads them.
std::string FormatColumnWidths(const std::vector<int>& widths);
