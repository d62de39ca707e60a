#pragma once
// How values read from "Sorvane.ini" are understood.
#include <cstdint>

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
