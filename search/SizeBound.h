#pragma once
// The size bounds of a search, from the texts of a size field and its unit.
#include <cstdint>

struct SizeUnit
{
    const char* name;
    // Bits a count in this unit is shifted by to give bytes.
    int shift;
};

// The units a size bound is given in, in the order in which the unit boxes
// list them.
constexpr SizeUnit kSizeUnits[] = {{"Bytes", 0}, {"KB", 10}, {"MB", 20}, {"GB", 30}};
// The unit of a unit box that holds none.
constexpr const char kDefaultSizeUnit[] = "MB";

// The shift of the unit named unit; 0, as for bytes, for any other text. The
// whole text must be the name; the case of a-z is ignored ("kb" is KB, "KB "
// is bytes).
int UnitShift(const char* unit);

// The bound in bytes: the number that begins sizeText ("%llu": white space
// skipped, an optional sign, digits up to the first other character) shifted
// by the unit in unsigned 64-bit arithmetic, bits shifted out lost. 0, which
// means no bound, when the text begins with no number.
uint64_t SizeBound(const char* sizeText, const char* unit);
