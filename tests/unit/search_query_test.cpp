/*
 * Runs PassesSizeAndDate over a table of bounds, entry values and expected verdicts. Small builder
 * functions set the bounds that a row is about and leave the rest of SearchQuery at its defaults.
 * The single test turns each row into a FolderEntry and compares the verdict. Together the rows
 * require sizes strictly inside their bounds, let a date equal to its bound pass, and make both
 * kinds of bound hold at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "search/FolderEntry.h"
#include "search/SearchQuery.h"

namespace
{

// The ull suffix keeps shifts and products in 64 bits. 4 * kGiB is 2^32, which a 32-bit value
// would hold as 0.
constexpr uint64_t kGiB = 1ull << 30;
// 2024-02-09 12:00 UTC as a FILETIME count: the high half is well above 0.
constexpr uint64_t kNoon = 133519536000000000ull;

struct FilterRow
{
    const char* name;
    SearchQuery bounds;
    uint64_t size;
    uint64_t lastWriteTime;
    bool passes;
};

// A size bound of 0 means no bound, so Sizes(100, 0) limits only from above and Sizes(0, 0) lets
// an empty file pass.
SearchQuery Sizes(uint64_t smallerThan, uint64_t largerThan)
{
    SearchQuery bounds;
    bounds.smallerThan = smallerThan;
    bounds.largerThan = largerThan;
    return bounds;
}

// A missing date is std::nullopt, not 0 as for the sizes, so each end can be left open on its own.
SearchQuery Dates(std::optional<uint64_t> before, std::optional<uint64_t> after)
{
    SearchQuery bounds;
    bounds.before = before;
    bounds.after = after;
    return bounds;
}

SearchQuery SizeAndDates(uint64_t smallerThan, std::optional<uint64_t> before)
{
    SearchQuery bounds = Sizes(smallerThan, 0);
    bounds.before = before;
    return bounds;
}

// Crossed bounds let nothing through: with Sizes(100, 200) a size of 150 is neither below 100 nor
// above 200. Adding 1ull << 32 to kNoon leaves the low 32 bits as they are, so a comparison of the
// low halves alone would wrongly accept that row.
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
    {"at Before", Dates(kNoon, std::nullopt), 0, kNoon, true},
    {"one tick after Before", Dates(kNoon, std::nullopt), 0, kNoon + 1, false},
    {"one tick before Before", Dates(kNoon, std::nullopt), 0, kNoon - 1, true},
    {"high half after Before", Dates(kNoon, std::nullopt), 0, kNoon + (1ull << 32), false},
    {"at After", Dates(std::nullopt, kNoon), 0, kNoon, true},
    {"one tick before After", Dates(std::nullopt, kNoon), 0, kNoon - 1, false},
    {"long after After", Dates(std::nullopt, kNoon), 0, UINT64_MAX, true},
    {"Before not in force", Dates(std::nullopt, std::nullopt), 0, kNoon + 1, true},
    {"After not in force", Dates(std::nullopt, std::nullopt), 0, kNoon - 1, true},
    {"between After and Before", Dates(kNoon + 10, kNoon - 10), 0, kNoon, true},
    {"After later than Before, at Before", Dates(kNoon, kNoon + 1), 0, kNoon, false},
    {"After later than Before, at After", Dates(kNoon, kNoon + 1), 0, kNoon + 1, false},
    {"size fails, date passes", SizeAndDates(200, kNoon), 300, kNoon, false},
    {"size passes, date fails", SizeAndDates(200, kNoon), 100, kNoon + 1, false},
};

TEST(PassesSizeAndDate, AppliesStrictSizesAndInclusiveDates)
{
    for (const FilterRow& row : kFilterRows)
    {
        SCOPED_TRACE(row.name);
        FolderEntry entry{};
        entry.size = row.size;
        entry.lastWriteTime = row.lastWriteTime;
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the trace
        // names the row.
        EXPECT_EQ(PassesSizeAndDate(entry, row.bounds), row.passes);
    }
}

} // namespace
