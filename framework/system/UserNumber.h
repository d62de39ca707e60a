#pragma once
// Whole numbers as the user reads them: the digits grouped as the user's
// regional settings say ("1,234" in English, "1.234" in German).
#include <cstdint>
#include <string>

// value with the user's digit grouping, in the process's code page; the
// bare digits should the platform not format it.
std::string UserNumber(uint64_t value);
