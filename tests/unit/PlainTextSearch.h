#pragma once
// Text For Search done the plain way, as the reference that the fast search
// is compared with: at every start position, character by character,
// decoding the file as it goes. Shared by the unit tests and the fuzz target.
#include "actions/TextFileScan.h"
#include "text/UnicodeCharacters.h"
#include "text/Utf16.h"
#include "text/Utf8.h"

#include <algorithm>
#include <string>
#include <vector>

namespace plain_search
{

// One character of the search text: a folded code point, or a byte (UTF-8)
// or code unit (UTF-16) that only matches itself.
struct Token
{
    bool exact;
    char32_t value;
};

inline char32_t Utf16UnitAt(const std::string& file, size_t at, bool bigEndian)
{
    const auto byte = [&](size_t index) { return char32_t(static_cast<unsigned char>(file[index])); };
    return bigEndian ? byte(at) << 8 | byte(at + 1) : byte(at + 1) << 8 | byte(at);
}

// The character of a UTF-16 file at at, read no further than end; its
// length in bytes, 0 for a surrogate that is not part of a pair.
inline size_t Utf16CharacterAt(const std::string& file, size_t at, size_t end, bool bigEndian, char32_t& c)
{
    if (at + 2 > end)
        return 0;
    const char32_t unit = Utf16UnitAt(file, at, bigEndian);
    if (IsHighSurrogate(unit) && at + 4 <= end && IsLowSurrogate(Utf16UnitAt(file, at + 2, bigEndian)))
    {
        c = SurrogatePairValue(unit, Utf16UnitAt(file, at + 2, bigEndian));
        return 4;
    }
    if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
        return 0;
    c = unit;
    return 2;
}

inline bool WordBeforeUtf8(const std::string& file, size_t at)
{
    for (size_t length = 1; length <= 4 && length <= at; ++length)
    {
        char32_t c = 0;
        if (DecodeUtf8(file.data() + at - length, length, c) == length)
            return IsWordCharacter(c);
    }
    return false;
}

inline bool WordBeforeUtf16(const std::string& file, size_t at, bool bigEndian)
{
    for (size_t length = 2; length <= 4 && at >= 2 + length; length += 2)
    {
        char32_t c = 0;
        if (Utf16CharacterAt(file, at - length, at, bigEndian, c) == length)
            return IsWordCharacter(c);
    }
    return false;
}

inline std::vector<Token> Utf8Tokens(const std::string& text, bool matchCase)
{
    std::vector<Token> tokens;
    for (size_t at = 0; at < text.size();)
    {
        char32_t c = 0;
        const size_t length = matchCase ? 0 : DecodeUtf8(text.data() + at, text.size() - at, c);
        tokens.push_back(length ? Token{false, SimpleCaseFold(c)}
                                : Token{true, char32_t(static_cast<unsigned char>(text[at]))});
        at += length ? length : 1;
    }
    return tokens;
}

inline std::vector<Token> Utf16Tokens(const std::u16string& text, bool matchCase)
{
    std::vector<Token> tokens;
    for (size_t at = 0; at < text.size();)
    {
        const char32_t unit = text[at];
        if (!matchCase && IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]))
        {
            tokens.push_back({false, SimpleCaseFold(SurrogatePairValue(unit, text[at + 1]))});
            at += 2;
            continue;
        }
        const bool exact = matchCase || IsHighSurrogate(unit) || IsLowSurrogate(unit);
        tokens.push_back({exact, exact ? unit : SimpleCaseFold(unit)});
        ++at;
    }
    return tokens;
}

// The "Text found." lines that a search of file for text gives.
inline size_t Count(const std::string& file, const std::string& text, const std::u16string& utf16Text,
                    const TextSearchOptions& options, size_t limit = kTextSearchReadLimit)
{
    const bool littleEndian = file.compare(0, 2, "\xff\xfe") == 0;
    const bool bigEndian = file.compare(0, 2, "\xfe\xff") == 0;
    const bool inUtf16 = !utf16Text.empty() && (littleEndian || bigEndian);
    const std::vector<Token> tokens =
        inUtf16 ? Utf16Tokens(utf16Text, options.matchCase) : Utf8Tokens(text, options.matchCase);
    const size_t searchEnd = std::min(file.size(), limit);
    const size_t contextEnd = std::min(file.size(), limit + kPeekPastReadLimit);
    size_t count = 0;
    for (size_t start = inUtf16 ? 2 : 0; start < searchEnd; start += inUtf16 ? 2 : 1)
    {
        size_t at = start;
        bool matched = true;
        for (const Token& token : tokens)
        {
            char32_t c = 0;
            size_t length = 0;
            if (inUtf16)
            {
                length =
                    token.exact ? (at + 2 <= searchEnd ? 2 : 0) : Utf16CharacterAt(file, at, searchEnd, bigEndian, c);
                if (token.exact)
                    c = length ? Utf16UnitAt(file, at, bigEndian) : 0;
            }
            else if (token.exact)
            {
                length = at < searchEnd ? 1 : 0;
                c = length ? static_cast<unsigned char>(file[at]) : 0;
            }
            else
                length = DecodeUtf8(file.data() + at, searchEnd - at, c);
            if (length == 0 || (token.exact ? c : SimpleCaseFold(c)) != token.value)
            {
                matched = false;
                break;
            }
            at += length;
        }
        if (!matched)
            continue;
        if (options.wholeWord)
        {
            char32_t after = 0;
            const bool wordAfter = inUtf16 ? Utf16CharacterAt(file, at, contextEnd, bigEndian, after) > 0
                                           : DecodeUtf8(file.data() + at, contextEnd - at, after) > 0;
            const bool wordBefore = inUtf16 ? WordBeforeUtf16(file, start, bigEndian) : WordBeforeUtf8(file, start);
            if (wordBefore || (wordAfter && IsWordCharacter(after)))
                continue;
        }
        ++count;
    }
    return count;
}

} // namespace plain_search
