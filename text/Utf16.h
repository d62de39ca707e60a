#pragma once
// UTF-16 code units: surrogate pairs and the code points they stand for.
#include <string>

inline bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

inline bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

inline char32_t SurrogatePairValue(char32_t high, char32_t low)
{
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// The UTF-16 form of a code point up to U+10FFFF that is not a surrogate.
inline std::u16string EncodeUtf16(char32_t codePoint)
{
    if (codePoint < 0x10000)
        return std::u16string(1, static_cast<char16_t>(codePoint));
    const char32_t above = codePoint - 0x10000;
    return {static_cast<char16_t>(0xD800 | above >> 10), static_cast<char16_t>(0xDC00 | (above & 0x3FF))};
}
