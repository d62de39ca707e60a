#pragma once
// Fixed instants for the tests of file times, as FILETIME counts (100 ns
// since 1601-01-01, UTC).
#include <cstdint>

// 5 July 2023 09:04:03 UTC.
constexpr uint64_t kJuly5th2023 = 133330214430000000ull;
constexpr uint64_t kTicksPerDay = 864000000000ull;
