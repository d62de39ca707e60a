#include "search/SizeBound.h"

#include <cstdlib>

#include "text/TextBuffer.h"

int UnitShift(const char* unit)
{
    if (TextEqualsIgnoringCase(unit, "KB"))
        return 10;
    if (TextEqualsIgnoringCase(unit, "MB"))
        return 20;
    if (TextEqualsIgnoringCase(unit, "GB"))
        return 30;
    return 0;
}

uint64_t SizeBound(const char* sizeText, const char* unit)
{
    // strtoull reads what "%llu" reads (a minus negates modulo 2^64) and gives
    // the largest value for a number out of range instead of undefined behaviour.
    char* end = nullptr;
    const unsigned long long count = std::strtoull(sizeText, &end, 10);
    if (end == sizeText)
        return 0;
    return static_cast<uint64_t>(count) << UnitShift(unit);
}
