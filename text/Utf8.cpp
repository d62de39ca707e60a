/*
 * Reads and writes UTF-8, with all reading built on one strict check of the sequence at the start
 * of a text. Validation steps by the sizes that check returns, decoding extracts bits only once it
 * succeeds, and cutting asks it whether a character straddles the limit. Encoding does not check
 * its input.
 */
#include "text/Utf8.h"

namespace
{

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

size_t Utf8SequenceLength(const char* text, size_t length)
{
    if (length == 0)
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const unsigned char lead = bytes[0];
    if (lead < 0x80)
        return 1;
    size_t size = 0;
    // The second byte's range rules out overlong forms, surrogates and
    // values above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        size = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        size = 3;
        // E0 80 80 would spell U+0000 in three bytes; A0 is the first second byte that reaches
        // U+0800. After ED, A0 and above would give surrogates.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        size = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    }
    else
        return 0;
    // The length test comes first, so bytes[1] is read only when it lies inside the text. A NUL
    // there is below low and ends the check before any later byte is read.
    if (length < size || bytes[1] < low || bytes[1] > high)
        return 0;
    for (size_t index = 2; index < size; ++index)
    {
        if (!IsContinuation(bytes[index]))
            return 0;
    }
    return size;
}

bool IsValidUtf8(const char* text, size_t length)
{
    size_t at = 0;
    while (at < length)
    {
        const size_t size = Utf8SequenceLength(text + at, length - at);
        if (size == 0)
            return false;
        at += size;
    }
    return true;
}

size_t Utf8PrefixLength(const char* text, size_t length, size_t maxBytes)
{
    if (length <= maxBytes)
        return length;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    // Only a continuation byte right after the cut can lie inside a
    // sequence; its lead is at most three bytes back.
    if (!IsContinuation(bytes[maxBytes]))
        return maxBytes;
    for (size_t back = 1; back <= 3 && back <= maxBytes; ++back)
    {
        const size_t start = maxBytes - back;
        if (IsContinuation(bytes[start]))
            continue;
        // For E2 82 AC cut at 2, back 1 meets the continuation 82 and back 2 the lead, whose size
        // 3 exceeds 2, so the cut moves to 0. A sequence that ends by the cut leaves it in place.
        if (Utf8SequenceLength(text + start, length - start) > back)
            return start;
        break;
    }
    return maxBytes;
}

size_t DecodeUtf8(const char* text, size_t length, char32_t& codePoint)
{
    const size_t size = Utf8SequenceLength(text, length);
    if (size == 0)
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    // The lead byte keeps 7, 5, 4 or 3 bits of the value.
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t value = bytes[0] & kLeadBits[size];
    for (size_t index = 1; index < size; ++index)
        value = value << 6 | (bytes[index] & 0x3F);
    codePoint = value;
    return size;
}

std::string EncodeUtf8(char32_t codePoint)
{
    if (codePoint < 0x80)
        return std::string(1, static_cast<char>(codePoint));
    const size_t size = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
    static constexpr unsigned char kLeadMarks[] = {0, 0, 0xC0, 0xE0, 0xF0};
    std::string bytes(size, '\0');
    // Fills from the last byte, six bits at a time, leaving the lead's bits in codePoint: U+20AC
    // gives AC, then 82, and the remaining 2 makes E2.
    for (size_t index = size - 1; index > 0; --index, codePoint >>= 6)
        bytes[index] = static_cast<char>(0x80 | (codePoint & 0x3F));
    bytes[0] = static_cast<char>(kLeadMarks[size] | codePoint);
    return bytes;
}
