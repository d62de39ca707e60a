#include "actions/TextOccurrences.h"

#include <emmintrin.h>

namespace
{

constexpr size_t kLanes = 16;

__m128i Load(const unsigned char* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Own compare: the C runtime's memcmp is slow under Wine, and candidates are
// frequent for texts made of common bytes.
bool EqualBytes(const unsigned char* a, const unsigned char* b, size_t count)
{
    for (; count >= kLanes; a += kLanes, b += kLanes, count -= kLanes)
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(Load(a), Load(b))) != 0xFFFF)
            return false;
    for (; count > 0; ++a, ++b, --count)
        if (*a != *b)
            return false;
    return true;
}

} // namespace

size_t CountOccurrences(const unsigned char* data, size_t size, const unsigned char* text, size_t length)
{
    if (length == 0 || length > size)
        return 0;
    const size_t starts = size - length + 1;
    const size_t lastOffset = length - 1;
    const size_t middle = length > 2 ? length - 2 : 0;
    size_t count = 0;
    size_t p = 0;

    // Sixteen start positions at a time: a candidate must match the text's
    // first and last byte; only candidates have their middle compared.
    const __m128i first = _mm_set1_epi8(static_cast<char>(text[0]));
    const __m128i last = _mm_set1_epi8(static_cast<char>(text[lastOffset]));
    for (; p + kLanes <= starts; p += kLanes)
    {
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(Load(data + p), first), _mm_cmpeq_epi8(Load(data + p + lastOffset), last))));
        if (middle == 0)
        {
            count += static_cast<size_t>(__builtin_popcount(mask));
            continue;
        }
        for (; mask != 0; mask &= mask - 1)
        {
            const size_t candidate = p + static_cast<size_t>(__builtin_ctz(mask));
            if (EqualBytes(data + candidate + 1, text + 1, middle))
                ++count;
        }
    }
    for (; p < starts; ++p)
        if (data[p] == text[0] && data[p + lastOffset] == text[lastOffset] &&
            EqualBytes(data + p + 1, text + 1, middle))
            ++count;
    return count;
}
