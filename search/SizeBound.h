#pragma once
// The size bounds of a search, from the texts of a size field and its unit.
#include <cstdint>

// Bits a count is shifted by for its unit: "KB" 10, "MB" 20, "GB" 30; any
// other text, "Bytes" among them, 0. The whole text must be the unit; the
// case of a-z is ignored ("kb" is KB, "KB " is bytes).
int UnitShift(const char* unit);

// The bound in bytes: the number that begins sizeText ("%llu": white space
// skipped, an optional sign, digits up to the first other character) shifted
// by the unit in unsigned 64-bit arithmetic, bits shifted out lost. 0, which
// means no bound, when the text begins with no number.
uint64_t SizeBound(const char* sizeText, const char* unit);
