// CountOccurrences with 32 start positions to a vector. Only called where
// ProcessorHasAvx2(); the rest of the program stays SSE2.
//
// mingw does not align the stack to 32 bytes, and a 256-bit value spilled to
// it with an aligned move would fault: every helper is inlined so the values
// stay in registers, and the Windows build of this file assembles aligned
// moves as unaligned ones besides.
#include "actions/TextOccurrences.h"

#include <immintrin.h>

#include <cstdint>

#define SORVANE_AVX2 __attribute__((target("avx2,popcnt,bmi"), always_inline)) inline

namespace
{

constexpr size_t kLanes = 32;
// Start positions tested per round of the main loop: two vectors.
constexpr size_t kBlock = 2 * kLanes;

SORVANE_AVX2 __m256i Load(const unsigned char* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

SORVANE_AVX2 uint64_t Mask(__m256i lanes)
{
    return static_cast<uint32_t>(_mm256_movemask_epi8(lanes));
}

SORVANE_AVX2 bool EqualBytes(const unsigned char* a, const unsigned char* b, size_t count)
{
    for (; count >= kLanes; a += kLanes, b += kLanes, count -= kLanes)
        if (Mask(_mm256_cmpeq_epi8(Load(a), Load(b))) != 0xFFFFFFFF)
            return false;
    for (; count > 0; ++a, ++b, --count)
        if (*a != *b)
            return false;
    return true;
}

// Lanes whose start position holds the text's first and last byte.
SORVANE_AVX2 __m256i Candidates(const unsigned char* at, size_t lastOffset, __m256i first, __m256i last)
{
    return _mm256_and_si256(_mm256_cmpeq_epi8(Load(at), first), _mm256_cmpeq_epi8(Load(at + lastOffset), last));
}

// Occurrences among the candidates in mask, bit i standing for at + i.
SORVANE_AVX2 size_t Confirm(uint64_t mask, const unsigned char* at, const unsigned char* text, size_t length)
{
    if (length <= 2)
        return static_cast<size_t>(_mm_popcnt_u64(mask));
    size_t count = 0;
    for (; mask != 0; mask &= mask - 1)
        if (EqualBytes(at + _tzcnt_u64(mask) + 1, text + 1, length - 2))
            ++count;
    return count;
}

} // namespace

__attribute__((target("avx2,popcnt,bmi"))) size_t CountOccurrencesAvx2(const unsigned char* data, size_t size,
                                                                       const unsigned char* text, size_t length)
{
    if (length == 0 || length > size)
        return 0;
    const size_t lastOffset = length - 1;
    const __m256i first = _mm256_set1_epi8(static_cast<char>(text[0]));
    const __m256i last = _mm256_set1_epi8(static_cast<char>(text[lastOffset]));
    const size_t starts = size - length + 1;
    size_t count = 0;
    size_t p = 0;
    for (; p + kBlock <= starts; p += kBlock)
    {
        const __m256i a = Candidates(data + p, lastOffset, first, last);
        const __m256i b = Candidates(data + p + kLanes, lastOffset, first, last);
        // Most rounds hold no candidate at all.
        if (_mm256_testz_si256(_mm256_or_si256(a, b), _mm256_or_si256(a, b)))
            continue;
        count += Confirm(Mask(a) | Mask(b) << 32, data + p, text, length);
    }
    for (; p + kLanes <= starts; p += kLanes)
        count += Confirm(Mask(Candidates(data + p, lastOffset, first, last)), data + p, text, length);
    if (p == starts)
        return count;
    if (starts >= kLanes)
    {
        // The last vector's worth of start positions, of which the lanes
        // before p were counted already.
        const size_t from = starts - kLanes;
        return count + Confirm(Mask(Candidates(data + from, lastOffset, first, last)) >> (p - from), data + p, text,
                               length);
    }
    for (; p < starts; ++p)
        if (data[p] == text[0] && data[p + lastOffset] == text[lastOffset] &&
            (length <= 2 || EqualBytes(data + p + 1, text + 1, length - 2)))
            ++count;
    return count;
}
