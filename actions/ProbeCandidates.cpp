#include "actions/ProbeCandidates.h"

#include <emmintrin.h>

namespace
{

constexpr size_t kLanes = 16;
// A round starts at an even position: its even bits stand for even ones.
constexpr uint64_t kEvenBits = 0x5555555555555555ull;

__m128i Load(const unsigned char* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

uint64_t Mask(__m128i lanes)
{
    return static_cast<uint32_t>(_mm_movemask_epi8(lanes));
}

// A probe's set as vectors; values past valueCount repeat the first.
template <size_t Values>
struct ProbeVectors
{
    explicit ProbeVectors(const Probe& probe) : orBits(_mm_set1_epi8(static_cast<char>(probe.orBits)))
    {
        for (size_t index = 0; index < Values; ++index)
            values[index] = _mm_set1_epi8(static_cast<char>(probe.values[index < probe.valueCount ? index : 0]));
    }

    // The lanes whose byte lies in the set.
    __m128i InSet(const unsigned char* at) const
    {
        const __m128i bytes = _mm_or_si128(Load(at), orBits);
        __m128i in = _mm_cmpeq_epi8(bytes, values[0]);
        for (size_t index = 1; index < Values; ++index)
            in = _mm_or_si128(in, _mm_cmpeq_epi8(bytes, values[index]));
        return in;
    }

    __m128i orBits;
    __m128i values[Values];
};

template <size_t FirstValues, size_t SecondValues>
struct Sse2Rounds
{
    static size_t Find(const unsigned char* data, size_t count, const ProbePair& probes, StartPositions positions,
                       uint32_t* out, size_t capacity, size_t& scanned)
    {
        const ProbeVectors<FirstValues> first(probes.first);
        const ProbeVectors<SecondValues> second(probes.second);
        const unsigned char* const firstAt = data + probes.first.offset;
        const unsigned char* const secondAt = data + probes.second.offset;
        const uint64_t counted = positions == StartPositions::Even ? kEvenBits : ~uint64_t{0};
        size_t found = 0;
        size_t p = 0;
        for (; p + kCandidateRound <= count && found + kCandidateRound <= capacity; p += kCandidateRound)
        {
            __m128i lanes[kCandidateRound / kLanes];
            for (size_t index = 0; index < kCandidateRound / kLanes; ++index)
                lanes[index] = _mm_and_si128(first.InSet(firstAt + p + index * kLanes),
                                             second.InSet(secondAt + p + index * kLanes));
            // Most rounds hold no candidate at all.
            if (Mask(_mm_or_si128(_mm_or_si128(lanes[0], lanes[1]), _mm_or_si128(lanes[2], lanes[3]))) == 0)
                continue;
            uint64_t mask = 0;
            for (size_t index = 0; index < kCandidateRound / kLanes; ++index)
                mask |= Mask(lanes[index]) << (index * kLanes);
            for (mask &= counted; mask != 0; mask &= mask - 1)
                out[found++] = static_cast<uint32_t>(p + static_cast<size_t>(__builtin_ctzll(mask)));
        }
        return FinishCandidates(data, p, count, probes, positions, out, capacity, found, scanned);
    }
};

} // namespace

size_t FinishCandidates(const unsigned char* data, size_t p, size_t count, const ProbePair& probes,
                        StartPositions positions, uint32_t* out, size_t capacity, size_t found, size_t& scanned)
{
    if (p + kCandidateRound <= count)
    {
        scanned = p;
        return found;
    }
    const size_t step = positions == StartPositions::Even ? 2 : 1;
    for (; p < count && found < capacity; p += step)
        if (probes.first.Holds(data[p + probes.first.offset]) && probes.second.Holds(data[p + probes.second.offset]))
            out[found++] = static_cast<uint32_t>(p);
    scanned = p < count ? p : count;
    return found;
}

size_t FindCandidatesSse2(const unsigned char* data, size_t count, const ProbePair& probes, StartPositions positions,
                          uint32_t* out, size_t capacity, size_t& scanned)
{
    return FinderFor<Sse2Rounds>(probes)(data, count, probes, positions, out, capacity, scanned);
}

size_t FindCandidates(const unsigned char* data, size_t count, const ProbePair& probes, StartPositions positions,
                      uint32_t* out, size_t capacity, size_t& scanned)
{
    static const bool s_avx2 = ProcessorHasAvx2();
    return s_avx2 ? FindCandidatesAvx2(data, count, probes, positions, out, capacity, scanned)
                  : FindCandidatesSse2(data, count, probes, positions, out, capacity, scanned);
}
