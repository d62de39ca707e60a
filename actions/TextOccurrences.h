#pragma once
// Byte-exact search of one text in a block of bytes.
#include <cstddef>

// A search text as the scanners take it. A start position is a candidate
// when the text's bytes at its two probes match there; only candidates are
// compared whole.
struct SearchNeedle
{
    const unsigned char* text;
    size_t length; // at least 1
    size_t firstProbe;
    size_t lastProbe;

    // A candidate is an occurrence without a further compare.
    bool ProbesCoverText() const { return length <= 2 && firstProbe == 0 && lastProbe == length - 1; }
};

// text[0, length) with its first and its last byte other than NUL as the
// probes: in UTF-16 text those are mostly letters, where the zero bytes
// between them would let nearly every position through.
SearchNeedle MakeSearchNeedle(const unsigned char* text, size_t length);

// Which start positions count: every one, or those at an even offset from
// data (the boundaries of UTF-16 code units when data starts on one).
enum class StartPositions
{
    Every,
    Even,
};

// Number of positions p in [0, size - length] of the kind asked for where
// the needle's bytes equal data[p .. p + length): case-sensitive, overlapping
// occurrences each counted. 0 when the needle is longer than size. Reads no
// byte outside data[0, size) and the needle. Uses AVX2 where the processor
// has it.
size_t CountOccurrences(const unsigned char* data, size_t size, const SearchNeedle& needle, StartPositions positions);

// The two ways of counting behind CountOccurrences, alike in every result.
size_t CountOccurrencesSse2(const unsigned char* data, size_t size, const SearchNeedle& needle,
                            StartPositions positions);
// Only where ProcessorHasAvx2().
size_t CountOccurrencesAvx2(const unsigned char* data, size_t size, const SearchNeedle& needle,
                            StartPositions positions);
bool ProcessorHasAvx2();
