// FindCandidates with 32 positions to a vector. Only called where
// ProcessorHasAvx2(); the rest of the program stays SSE2. As in
// TextOccurrencesAvx2.cpp, the helpers are inlined and the Windows build
// assembles aligned moves as unaligned ones: mingw aligns the stack to 16
// bytes only.
#include "actions/ProbeCandidates.h"

#include <immintrin.h>

#define SORVANE_AVX2 __attribute__((target("avx2,popcnt,bmi"), always_inline)) inline

namespace
{

constexpr size_t kLanes = 32;
constexpr uint64_t kEvenBits = 0x5555555555555555ull;

SORVANE_AVX2 __m256i Load(const unsigned char* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// Lanes whose byte lies in the probe's set; values past valueCount repeat
// the first.
template <size_t Values>
SORVANE_AVX2 __m256i InSet(const unsigned char* at, __m256i orBits, const __m256i (&values)[Values])
{
    const __m256i bytes = _mm256_or_si256(Load(at), orBits);
    __m256i in = _mm256_cmpeq_epi8(bytes, values[0]);
    for (size_t index = 1; index < Values; ++index)
        in = _mm256_or_si256(in, _mm256_cmpeq_epi8(bytes, values[index]));
    return in;
}

SORVANE_AVX2 uint64_t Mask(__m256i lanes)
{
    return static_cast<uint32_t>(_mm256_movemask_epi8(lanes));
}

template <size_t Values>
SORVANE_AVX2 void SetValues(const Probe& probe, __m256i (&values)[Values])
{
    for (size_t index = 0; index < Values; ++index)
        values[index] = _mm256_set1_epi8(static_cast<char>(probe.values[index < probe.valueCount ? index : 0]));
}

template <size_t FirstValues, size_t SecondValues>
struct Avx2Rounds
{
    __attribute__((target("avx2,popcnt,bmi"))) static size_t Find(const unsigned char* data, size_t count,
                                                                  const ProbePair& probes, StartPositions positions,
                                                                  uint32_t* out, size_t capacity, size_t& scanned)
    {
        __m256i firstValues[FirstValues];
        __m256i secondValues[SecondValues];
        SetValues(probes.first, firstValues);
        SetValues(probes.second, secondValues);
        const __m256i firstOr = _mm256_set1_epi8(static_cast<char>(probes.first.orBits));
        const __m256i secondOr = _mm256_set1_epi8(static_cast<char>(probes.second.orBits));
        const unsigned char* const firstAt = data + probes.first.offset;
        const unsigned char* const secondAt = data + probes.second.offset;
        const uint64_t counted = positions == StartPositions::Even ? kEvenBits : ~uint64_t{0};
        size_t found = 0;
        size_t p = 0;
        for (; p + kCandidateRound <= count && found + kCandidateRound <= capacity; p += kCandidateRound)
        {
            const __m256i low =
                _mm256_and_si256(InSet(firstAt + p, firstOr, firstValues), InSet(secondAt + p, secondOr, secondValues));
            const __m256i high = _mm256_and_si256(InSet(firstAt + p + kLanes, firstOr, firstValues),
                                                  InSet(secondAt + p + kLanes, secondOr, secondValues));
            // Most rounds hold no candidate at all.
            const __m256i any = _mm256_or_si256(low, high);
            if (_mm256_testz_si256(any, any))
                continue;
            for (uint64_t mask = (Mask(low) | Mask(high) << kLanes) & counted; mask != 0; mask &= mask - 1)
                out[found++] = static_cast<uint32_t>(p + _tzcnt_u64(mask));
        }
        return FinishCandidates(data, p, count, probes, positions, out, capacity, found, scanned);
    }
};

} // namespace

size_t FindCandidatesAvx2(const unsigned char* data, size_t count, const ProbePair& probes, StartPositions positions,
                          uint32_t* out, size_t capacity, size_t& scanned)
{
    return FinderFor<Avx2Rounds>(probes)(data, count, probes, positions, out, capacity, scanned);
}
