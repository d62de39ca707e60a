/*
 * Checks how a window placement is stored as text in a settings map and read back.
 * WriteStoredPlacement fills three values, and ReadStoredPlacement returns a placement only if all
 * three are present and well formed, otherwise an empty optional. The tests cover the round trip,
 * the exact text written, the looser spacing and case accepted on reading, and refusal when a
 * single value is bad.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "settings/StoredPlacement.h"

namespace
{

using Values = std::map<std::string, std::string>;

TEST(StoredPlacement, WrittenValuesReadBack)
{
    // The last row sits on the limits: a coordinate may reach kLargestCoordinate in either
    // direction, and a size runs from 1 up to it.
    const StoredPlacement placements[] = {
        {120, 80, 750, 830, false},
        {-1700, -40, 1600, 1200, true}, // a monitor left of and above the primary one
        {-kLargestCoordinate, kLargestCoordinate, 1, kLargestCoordinate, false},
    };
    for (const StoredPlacement& placement : placements)
    {
        // The unrelated Directory entry must survive, since the placement shares its map with
        // other settings.
        Values values{{"Directory", "D:\\x"}};
        WriteStoredPlacement(placement, values);
        const std::optional<StoredPlacement> read = ReadStoredPlacement(values);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->left, placement.left);
        EXPECT_EQ(read->top, placement.top);
        EXPECT_EQ(read->width, placement.width);
        EXPECT_EQ(read->height, placement.height);
        EXPECT_EQ(read->maximized, placement.maximized);
        EXPECT_EQ(values["Directory"], "D:\\x");
    }
}

TEST(StoredPlacement, WrittenForm)
{
    Values values;
    WriteStoredPlacement({-12, 80, 750, 830, true}, values);
    // Comparing the whole map also catches a key written in excess.
    EXPECT_EQ(values, (Values{{"WindowPosition", "-12,80"}, {"WindowSize", "750,830"}, {"WindowMaximized", "TRUE"}}));
}

TEST(StoredPlacement, ReadsHandEditedValues)
{
    const Values values{{"WindowPosition", " 10 , -20 "}, {"WindowSize", "300,\t400"}, {"WindowMaximized", "false"}};
    const std::optional<StoredPlacement> read = ReadStoredPlacement(values);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->left, 10);
    EXPECT_EQ(read->top, -20);
    EXPECT_EQ(read->width, 300);
    EXPECT_EQ(read->height, 400);
    EXPECT_FALSE(read->maximized);
}

TEST(StoredPlacement, NothingUnlessEveryValueIsWellFormed)
{
    struct Row
    {
        const char* key;
        const char* value; // null: the key is missing
    };
    // Blanks may surround a number but not split it, and a plus sign is refused. 32768 is out of
    // range for both pairs, and a width of 0 is refused although a coordinate of 0 is fine.
    const Row rows[] = {
        {"WindowPosition", nullptr},
        {"WindowSize", nullptr},
        {"WindowMaximized", nullptr},
        {"WindowPosition", ""},
        {"WindowPosition", "10"},
        {"WindowPosition", "10,"},
        {"WindowPosition", ",10"},
        {"WindowPosition", "10,20,30"},
        {"WindowPosition", "10;20"},
        {"WindowPosition", "10,20x"},
        {"WindowPosition", "1 0,20"},
        {"WindowPosition", "+10,20"},
        {"WindowPosition", "0x10,20"},
        {"WindowPosition", "10.5,20"},
        {"WindowPosition", "-32768,0"},
        {"WindowPosition", "0,32768"},
        {"WindowPosition", "99999999999999999999,0"},
        {"WindowSize", "0,830"},
        {"WindowSize", "750,-1"},
        {"WindowSize", "32768,830"},
        {"WindowMaximized", ""},
        {"WindowMaximized", "1"},
        {"WindowMaximized", "yes"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.key) + "=" + (row.value ? row.value : "(missing)"));
        Values values{{"WindowPosition", "10,20"}, {"WindowSize", "750,830"}, {"WindowMaximized", "TRUE"}};
        // The unchanged values must read first, so that the refusal below can come only from the
        // one value changed.
        ASSERT_TRUE(ReadStoredPlacement(values));
        if (row.value)
            values[row.key] = row.value;
        else
            values.erase(row.key);
        EXPECT_FALSE(ReadStoredPlacement(values));
    }
}

} // namespace
