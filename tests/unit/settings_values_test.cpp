#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/SettingsValues.h"

namespace
{

struct DateCase
{
    const char* text;
    bool parsed;
    int month;
    int day;
    int year;
};

const DateCase kDateCases[] = {
    {"7/28/2023", true, 7, 28, 2023},
    {"12/31/1999", true, 12, 31, 1999},
    {" 7/ 28/ 2023", true, 7, 28, 2023}, // white space before each number
    {"\t7/28/2023 rest", true, 7, 28, 2023},
    {"7/28/2023x", true, 7, 28, 2023},    // text after the year is ignored
    {"13/1/2023", true, 13, 1, 2023},     // the picker refuses it later
    {"-1/1/2023", true, 0xFFFF, 1, 2023}, // cut to the low 16 bits
    {"65537/2/70000", true, 1, 2, 70000 - 65536},
    {"99999999999999999999/1/1", true, 0xFFFF, 1, 1}, // out of range saturates
    {"+7/+28/+2023", true, 7, 28, 2023},
    {"28.07.2023", false, 0, 0, 0},
    {"2023-07-28", false, 0, 0, 0},
    {"7/28/2023/", false, 0, 0, 0}, // three separators
    {"7/28", false, 0, 0, 0},
    {"7,28/2023", false, 0, 0, 0},  // one "/" and a comma is not two "/"
    {"7 /28/2023", false, 0, 0, 0}, // blank before a separator
    {"7//2023", false, 0, 0, 0},
    {"//", false, 0, 0, 0},
    {"a/b/c", false, 0, 0, 0},
    {"7/28/", false, 0, 0, 0},
    {"", false, 0, 0, 0},
};

TEST(ParseSettingsDate, ReadsOnlyMonthDayYearWithTwoSlashes)
{
    for (const DateCase& row : kDateCases)
    {
        SCOPED_TRACE(std::string("date \"") + row.text + "\"");
        SettingsDate date{11, 22, 33};
        ASSERT_EQ(ParseSettingsDate(row.text, date), row.parsed);
        if (row.parsed)
        {
            EXPECT_EQ(date.month, row.month);
            EXPECT_EQ(date.day, row.day);
            EXPECT_EQ(date.year, row.year);
        }
        else
        {
            // A refused text leaves the date as it was.
            EXPECT_EQ(date.month, 11);
            EXPECT_EQ(date.day, 22);
            EXPECT_EQ(date.year, 33);
        }
    }
}

struct OptionCase
{
    const char* text;
    OptionValue value;
};

const OptionCase kOptionCases[] = {
    {"TRUE", OptionValue::True},
    {"true", OptionValue::True},
    {"tRuE", OptionValue::True},
    {"FALSE", OptionValue::False},
    {"false", OptionValue::False},
    {"yes", OptionValue::Other},
    {"1", OptionValue::Other},
    {"0", OptionValue::Other},
    {"", OptionValue::Other},
    {"TRUE-ish", OptionValue::Other},
    {"TRUE ", OptionValue::Other},
    {" TRUE", OptionValue::Other},
    {"FALSEHOOD", OptionValue::Other}, // its first 8 characters are not FALSE either
    {"TRU", OptionValue::Other},
};

TEST(ParseOptionValue, IsTrueOrFalseInAnyCaseOverTheFirstEightCharacters)
{
    for (const OptionCase& row : kOptionCases)
    {
        SCOPED_TRACE(std::string("option \"") + row.text + "\"");
        EXPECT_EQ(ParseOptionValue(row.text), row.value);
    }
}

TEST(ParseColumnWidths, ReadsExactlyTheColumnsWidthsOrNone)
{
    const struct
    {
        const char* text;
        std::vector<int> widths;
    } rows[] = {
        {"200,240,90,130", {200, 240, 90, 130}},
        {" 1 , 10000,7,8 ", {1, 10000, 7, 8}},
        {"200,240,90", {}},            // a column short
        {"200,240,90,130,5", {}},      // one too many
        {"200,240,,130", {}},          // an empty width
        {"200,240,0,130", {}},         // a column of no width
        {"200,240,10001,130", {}},     // wider than any screen
        {"200,240,99999999999,1", {}}, // no overflow into a small number
        {"200;240;90;130", {}},
        {"-5,240,90,130", {}},
        {"", {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ParseColumnWidths(row.text, 4), row.widths);
    }
    EXPECT_EQ(ParseColumnWidths(FormatColumnWidths({200, 240, 90, 130}).c_str(), 4),
              (std::vector<int>{200, 240, 90, 130}));
}

} // namespace
