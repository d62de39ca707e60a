#include <gtest/gtest.h>

#include <cstdint>

#include "search/FolderScan.h"
#include "search/SearchFilter.h"

namespace {

constexpr uint64_t kGiB = 1ull << 30;
// 2024-02-09 12:00 UTC as a FILETIME count: the high half is well above 0.
constexpr uint64_t kNoon = 133519536000000000ull;

struct FilterRow
{
    const char* name;
    SearchCriteria criteria;
    uint64_t size;
    uint64_t lastWriteTime;
    bool passes;
};

SearchCriteria Sizes(uint64_t smallerThan, uint64_t largerThan)
{
    SearchCriteria criteria;
    criteria.smallerThan = smallerThan;
    criteria.largerThan = largerThan;
    return criteria;
}

SearchCriteria Dates(bool useBefore, uint64_t before, bool useAfter, uint64_t after)
{
    SearchCriteria criteria;
    criteria.useBefore = useBefore;
    criteria.beforeTime = before;
    criteria.useAfter = useAfter;
    criteria.afterTime = after;
    return criteria;
}

const FilterRow kFilterRows[] = {
    {"no bounds, empty file", {}, 0, 0, true},
    {"no bounds, largest size", {}, UINT64_MAX, UINT64_MAX, true},
    {"below Smaller Than", Sizes(100, 0), 99, 0, true},
    {"equal to Smaller Than", Sizes(100, 0), 100, 0, false},
    {"above Smaller Than", Sizes(100, 0), 101, 0, false},
    {"above Larger Than", Sizes(0, 100), 101, 0, true},
    {"equal to Larger Than", Sizes(0, 100), 100, 0, false},
    {"below Larger Than", Sizes(0, 100), 99, 0, false},
    {"inside both bounds", Sizes(200, 100), 150, 0, true},
    {"zero bounds ignored for an empty file", Sizes(0, 0), 0, 0, true},
    {"5 GiB below a 5 GiB + 1 bound", Sizes(5 * kGiB + 1, 0), 5 * kGiB, 0, true},
    {"5 GiB equal to a 5 GiB bound", Sizes(5 * kGiB, 0), 5 * kGiB, 0, false},
    {"4 GiB + 5 is not 5 bytes", Sizes(10, 0), 4 * kGiB + 5, 0, false},
    {"4 GiB + 1 above a 4 GiB bound", Sizes(0, 4 * kGiB), 4 * kGiB + 1, 0, true},
    {"4 GiB equal to a 4 GiB bound", Sizes(0, 4 * kGiB), 4 * kGiB, 0, false},
    {"Larger Than equal to Smaller Than, below", Sizes(100, 100), 99, 0, false},
    {"Larger Than equal to Smaller Than, at", Sizes(100, 100), 100, 0, false},
    {"Larger Than equal to Smaller Than, above", Sizes(100, 100), 101, 0, false},
    {"Larger Than above Smaller Than, between", Sizes(100, 200), 150, 0, false},
    {"at Before", Dates(true, kNoon, false, 0), 0, kNoon, true},
    {"one tick after Before", Dates(true, kNoon, false, 0), 0, kNoon + 1, false},
    {"one tick before Before", Dates(true, kNoon, false, 0), 0, kNoon - 1, true},
    {"high half after Before", Dates(true, kNoon, false, 0), 0, kNoon + (1ull << 32), false},
    {"at After", Dates(false, 0, true, kNoon), 0, kNoon, true},
    {"one tick before After", Dates(false, 0, true, kNoon), 0, kNoon - 1, false},
    {"long after After", Dates(false, 0, true, kNoon), 0, UINT64_MAX, true},
    {"Before not in force", Dates(false, kNoon, false, 0), 0, kNoon + 1, true},
    {"After not in force", Dates(false, 0, false, kNoon), 0, kNoon - 1, true},
    {"between After and Before", Dates(true, kNoon + 10, true, kNoon - 10), 0, kNoon, true},
    {"After later than Before, at Before", Dates(true, kNoon, true, kNoon + 1), 0, kNoon, false},
    {"After later than Before, at After", Dates(true, kNoon, true, kNoon + 1), 0, kNoon + 1, false},
    {"size fails, date passes", {200, 0, true, false, kNoon, 0}, 300, kNoon, false},
    {"size passes, date fails", {200, 0, true, false, kNoon, 0}, 100, kNoon + 1, false},
};

TEST(PassesSizeAndDate, AppliesStrictSizesAndInclusiveDates)
{
    for (const FilterRow& row : kFilterRows)
    {
        SCOPED_TRACE(row.name);
        FolderEntry entry{};
        entry.size = row.size;
        entry.lastWriteTime = row.lastWriteTime;
        EXPECT_EQ(PassesSizeAndDate(entry, row.criteria), row.passes);
    }
}

} // namespace
