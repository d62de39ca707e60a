#include "search/SizeBound.h"

#include <cstdlib>

#include "text/TextBuffer.h"

int UnitShift(const char* unit)
{
    for (const SizeUnit& known : kSizeUnits)
        if (TextEqualsIgnoringCase(unit, known.name))
            return known.shift;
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
