#include <gtest/gtest.h>

#include <cstdint>

#include "search/SizeBound.h"

namespace
{

struct SizeCase
{
    const char* size;
    const char* unit;
    uint64_t bound;
};

constexpr uint64_t kAllBits = ~uint64_t{0};

const SizeCase kSizeCases[] = {
    {"10", "KB", 10240},
    {"10", "kb", 10240},
    {"10", "Kb", 10240},
    {"3", "MB", 3u << 20},
    {"2", "gb", uint64_t{2} << 30},
    {"10", "Bytes", 10},
    {"10", "KB ", 10}, // the unit is the whole text
    {"10", " KB", 10},
    {"10", "kbytes", 10},
    {"10", "TB", 10},
    {"10", "", 10},
    {"1.5", "MB", 1048576}, // the number ends at the point
    {"12abc", "Bytes", 12},
    {" \t7", "KB", 7168},
    {"+5", "KB", 5120},
    {"-1", "Bytes", kAllBits}, // a minus negates modulo 2^64
    {"-1", "KB", kAllBits << 10},
    {"-0", "MB", 0},
    {"17179869185", "GB", uint64_t{1} << 30}, // 2^34 + 1: bits above 2^64 are lost
    {"17179869184", "GB", 0},                 // 2^34 << 30 loses every bit: no bound
    {"18446744073709551615", "Bytes", kAllBits},
    {"99999999999999999999999", "Bytes", kAllBits}, // out of range: the largest value
    {"0", "MB", 0},
    {"", "MB", 0},
    {"   ", "KB", 0},
    {"KB", "KB", 0},
    {"abc", "GB", 0},
    {"-", "MB", 0},
    {"- 5", "MB", 0},
};

TEST(SizeBound, ConvertsTheLeadingNumberAndShiftsByTheUnit)
{
    for (const SizeCase& row : kSizeCases)
    {
        SCOPED_TRACE(std::string("size \"") + row.size + "\" unit \"" + row.unit + "\"");
        EXPECT_EQ(SizeBound(row.size, row.unit), row.bound);
    }
}

TEST(SizeBound, UnitShiftFoldsOnlyTheLettersAToZ)
{
    EXPECT_EQ(UnitShift("mB"), 20);
    EXPECT_EQ(UnitShift("GB"), 30);
    // Only a-z fold: a byte above 127 is never a unit letter.
    EXPECT_EQ(UnitShift("\xCB"
                        "B"),
              0);
    EXPECT_EQ(UnitShift("K"), 0);
    EXPECT_EQ(UnitShift("KBB"), 0);
}

} // namespace
