#pragma once
// Tables generated from the Unicode Character Database by
// text/make_unicode_tables.py (UnicodeTables.cpp); read them through
// UnicodeCharacters.h.
#include <cstddef>
#include <cstdint>

// The version of the database the tables come from.
extern const char kUnicodeVersion[];

struct CaseFoldingPair
{
    uint32_t codePoint;
    uint32_t folded;
};

// The simple case folding (status C and S) of every code point that changes
// under it, sorted by code point.
extern const CaseFoldingPair kSimpleCaseFolding[];
extern const size_t kSimpleCaseFoldingCount;

struct CodePointRange
{
    uint32_t first;
    uint32_t last;
};

// The letters (L*), marks (M*) and decimal digits (Nd), as sorted ranges
// that neither overlap nor touch.
extern const CodePointRange kWordCharacterRanges[];
extern const size_t kWordCharacterRangeCount;
