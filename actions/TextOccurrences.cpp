#include "actions/TextOccurrences.h"

#include <emmintrin.h>

#include <cstdint>

namespace
{

constexpr size_t kLanes = 16;
// Start positions tested per round of the main loop: four vectors.
constexpr size_t kBlock = 4 * kLanes;
// Every mask starts at an even position: its even bits stand for even ones.
constexpr uint64_t kEvenBits = 0x5555555555555555ull;

__m128i Load(const unsigned char* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

uint64_t Mask(__m128i lanes)
{
    return static_cast<uint32_t>(_mm_movemask_epi8(lanes));
}

// Own compare: the C runtime's memcmp is slow under Wine, and candidates are
// frequent for texts made of common bytes.
bool EqualBytes(const unsigned char* a, const unsigned char* b, size_t count)
{
    for (; count >= kLanes; a += kLanes, b += kLanes, count -= kLanes)
        if (Mask(_mm_cmpeq_epi8(Load(a), Load(b))) != 0xFFFF)
            return false;
    for (; count > 0; ++a, ++b, --count)
        if (*a != *b)
            return false;
    return true;
}

class CSearcher
{
public:
    CSearcher(const unsigned char* data, const SearchNeedle& needle, StartPositions positions)
        : m_data(data), m_needle(needle), m_coveredByProbes(needle.ProbesCoverText()),
          m_counted(positions == StartPositions::Even ? kEvenBits : ~uint64_t{0}),
          m_first(_mm_set1_epi8(static_cast<char>(needle.text[needle.firstProbe]))),
          m_last(_mm_set1_epi8(static_cast<char>(needle.text[needle.lastProbe])))
    {
    }

    // Candidate lanes for the 16 start positions from p on.
    __m128i Candidates(size_t p) const
    {
        return _mm_and_si128(_mm_cmpeq_epi8(Load(m_data + p + m_needle.firstProbe), m_first),
                             _mm_cmpeq_epi8(Load(m_data + p + m_needle.lastProbe), m_last));
    }

    // Occurrences among the candidates in mask, bit i standing for p + i
    // (p even).
    size_t Confirm(uint64_t mask, size_t p) const
    {
        mask &= m_counted;
        if (m_coveredByProbes)
            return static_cast<size_t>(__builtin_popcountll(mask));
        size_t count = 0;
        for (; mask != 0; mask &= mask - 1)
            if (EqualBytes(m_data + p + static_cast<size_t>(__builtin_ctzll(mask)), m_needle.text, m_needle.length))
                ++count;
        return count;
    }

    bool IsAt(size_t p) const
    {
        return m_data[p + m_needle.firstProbe] == m_needle.text[m_needle.firstProbe] &&
               m_data[p + m_needle.lastProbe] == m_needle.text[m_needle.lastProbe] &&
               (m_coveredByProbes || EqualBytes(m_data + p, m_needle.text, m_needle.length));
    }

private:
    const unsigned char* m_data;
    const SearchNeedle& m_needle;
    bool m_coveredByProbes;
    uint64_t m_counted;
    __m128i m_first;
    __m128i m_last;
};

} // namespace

SearchNeedle MakeSearchNeedle(const unsigned char* text, size_t length)
{
    if (length == 0)
        return {text, 0, 0, 0};
    size_t first = 0;
    while (first < length && text[first] == 0)
        ++first;
    size_t last = length;
    while (last > first && text[last - 1] == 0)
        --last;
    if (first == length)
        return {text, length, 0, length - 1};
    return {text, length, first, last - 1};
}

size_t CountOccurrencesSse2(const unsigned char* data, size_t size, const SearchNeedle& needle,
                            StartPositions positions)
{
    if (needle.length == 0 || needle.length > size)
        return 0;
    const CSearcher searcher(data, needle, positions);
    const size_t starts = size - needle.length + 1;
    size_t count = 0;
    size_t p = 0;
    for (; p + kBlock <= starts; p += kBlock)
    {
        const __m128i a = searcher.Candidates(p);
        const __m128i b = searcher.Candidates(p + kLanes);
        const __m128i c = searcher.Candidates(p + 2 * kLanes);
        const __m128i d = searcher.Candidates(p + 3 * kLanes);
        // Most rounds hold no candidate at all.
        if (Mask(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0)
            continue;
        count += searcher.Confirm(Mask(a) | Mask(b) << 16 | Mask(c) << 32 | Mask(d) << 48, p);
    }
    for (; p + kLanes <= starts; p += kLanes)
        count += searcher.Confirm(Mask(searcher.Candidates(p)), p);
    // p is even here.
    const size_t step = positions == StartPositions::Even ? 2 : 1;
    for (; p < starts; p += step)
        if (searcher.IsAt(p))
            ++count;
    return count;
}

bool ProcessorHasAvx2()
{
    __builtin_cpu_init();
    // Every processor with AVX2 has these two as well; the AVX2 code uses them.
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi");
}

size_t CountOccurrences(const unsigned char* data, size_t size, const SearchNeedle& needle, StartPositions positions)
{
    static const bool s_avx2 = ProcessorHasAvx2();
    return s_avx2 ? CountOccurrencesAvx2(data, size, needle, positions)
                  : CountOccurrencesSse2(data, size, needle, positions);
}
