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

// Every mask starts at an even position: its even bits stand for even ones.
constexpr uint64_t kEvenBits = 0x5555555555555555ull;

struct Probes
{
    __m256i first;
    __m256i last;
};

// Lanes whose start position holds the needle's bytes at its probes.
SORVANE_AVX2 __m256i Candidates(const unsigned char* at, const SearchNeedle& needle, const Probes& probes)
{
    return _mm256_and_si256(_mm256_cmpeq_epi8(Load(at + needle.firstProbe), probes.first),
                            _mm256_cmpeq_epi8(Load(at + needle.lastProbe), probes.last));
}

// Occurrences among the counted candidates in mask, bit i standing for at + i.
SORVANE_AVX2 size_t Confirm(uint64_t mask, const unsigned char* at, const SearchNeedle& needle)
{
    if (needle.ProbesCoverText())
        return static_cast<size_t>(_mm_popcnt_u64(mask));
    size_t count = 0;
    for (; mask != 0; mask &= mask - 1)
        if (EqualBytes(at + _tzcnt_u64(mask), needle.text, needle.length))
            ++count;
    return count;
}

} // namespace

__attribute__((target("avx2,popcnt,bmi"))) size_t CountOccurrencesAvx2(const unsigned char* data, size_t size,
                                                                       const SearchNeedle& needle,
                                                                       StartPositions positions)
{
    if (needle.length == 0 || needle.length > size)
        return 0;
    const Probes probes{_mm256_set1_epi8(static_cast<char>(needle.text[needle.firstProbe])),
                        _mm256_set1_epi8(static_cast<char>(needle.text[needle.lastProbe]))};
    const uint64_t counted = positions == StartPositions::Even ? kEvenBits : ~uint64_t{0};
    const size_t starts = size - needle.length + 1;
    size_t count = 0;
    size_t p = 0;
    for (; p + kBlock <= starts; p += kBlock)
    {
        const __m256i a = Candidates(data + p, needle, probes);
        const __m256i b = Candidates(data + p + kLanes, needle, probes);
        // Most rounds hold no candidate at all.
        if (_mm256_testz_si256(_mm256_or_si256(a, b), _mm256_or_si256(a, b)))
            continue;
        count += Confirm((Mask(a) | Mask(b) << 32) & counted, data + p, needle);
    }
    for (; p + kLanes <= starts; p += kLanes)
        count += Confirm(Mask(Candidates(data + p, needle, probes)) & counted, data + p, needle);
    if (p == starts)
        return count;
    if (starts >= kLanes)
    {
        // The last vector's worth of start positions, of which the lanes
        // before p (even) were counted already.
        const size_t from = starts - kLanes;
        return count +
               Confirm((Mask(Candidates(data + from, needle, probes)) >> (p - from)) & counted, data + p, needle);
    }
    const size_t step = positions == StartPositions::Even ? 2 : 1;
    for (; p < starts; p += step)
        if (data[p + needle.firstProbe] == needle.text[needle.firstProbe] &&
            data[p + needle.lastProbe] == needle.text[needle.lastProbe] &&
            (needle.ProbesCoverText() || EqualBytes(data + p, needle.text, needle.length)))
            ++count;
    return count;
}
