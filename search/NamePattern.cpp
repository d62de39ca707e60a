#include "search/NamePattern.h"

#include <cstring>
#include <utility>

#include "text/Utf8.h"

namespace
{

// Byte tests on plain comparisons: <cctype> is undefined for bytes above 127.
// Digits, "?", "*" and a-z are ASCII, so in UTF-8 too they are whole characters.
bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

unsigned char Fold(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// 2 to 4 for a well-formed sequence, 1 for a byte that starts none. The
// check stops at the first byte that breaks the sequence, so it never reads
// past the terminator.
size_t Utf8CharLength(const unsigned char* text)
{
    const size_t length = Utf8SequenceLength(reinterpret_cast<const char*>(text), 4);
    return length == 0 ? 1 : length;
}

bool IsContinuation(unsigned char c)
{
    return c >= 0x80 && c <= 0xBF;
}

// Bytes of the character that starts at text, which is not the terminator.
// The encoding is a template argument so that the single-byte matcher keeps
// no per-character test of it.
template <NameEncoding encoding>
size_t CharLength(const unsigned char* text)
{
    if (encoding == NameEncoding::SingleByte || text[0] < 0x80)
        return 1;
    return Utf8CharLength(text);
}

// The start of the character that ends just before next, which starts a
// character or is the terminator, and lies after start. Only a well-formed
// sequence holds continuation bytes, so that character is either the whole
// sequence ending there or the last byte alone.
template <NameEncoding encoding>
const unsigned char* PreviousChar(const unsigned char* start, const unsigned char* next)
{
    const unsigned char* last = next - 1;
    if (encoding == NameEncoding::SingleByte || !IsContinuation(*last))
        return last;
    const size_t available = static_cast<size_t>(next - start);
    for (size_t back = 2; back <= 4 && back <= available; ++back)
    {
        const unsigned char* lead = next - back;
        if (!IsContinuation(*lead))
            return Utf8CharLength(lead) == back ? lead : last;
    }
    return last;
}

template <NameEncoding encoding>
size_t CountChars(const unsigned char* text)
{
    if (encoding == NameEncoding::SingleByte)
        return std::strlen(reinterpret_cast<const char*>(text));
    size_t count = 0;
    for (; *text != '\0'; text += CharLength<encoding>(text))
        ++count;
    return count;
}

// Whether text, of length bytes, has at least count characters; a long
// name is not read to its end.
template <NameEncoding encoding>
bool HasChars(const unsigned char* text, size_t length, size_t count)
{
    // No character takes less than a byte.
    if (length < count)
        return false;
    if (encoding == NameEncoding::SingleByte)
        return true;
    for (; count > 0; --count)
    {
        if (*text == '\0')
            return false;
        text += CharLength<encoding>(text);
    }
    return true;
}

// At most four bytes: a loop the compiler keeps inline, where memcmp is a call.
bool SameBytes(const unsigned char* a, size_t aLength, const unsigned char* b, size_t bLength)
{
    if (aLength != bLength)
        return false;
    for (size_t k = 0; k < aLength; ++k)
    {
        if (a[k] != b[k])
            return false;
    }
    return true;
}

// Only a-z fold, and those are single bytes in either encoding.
bool SameFolded(const unsigned char* a, size_t aLength, const unsigned char* b, size_t bLength)
{
    if (aLength == 1 && bLength == 1)
        return Fold(*a) == Fold(*b);
    return SameBytes(a, aLength, b, bLength);
}

// A leading star with no other star: the pattern is matched against the end
// of the name, with case, "?" for any character.
bool IsSuffixForm(const char* pattern)
{
    return pattern[0] == '*' && std::strchr(pattern + 1, '*') == nullptr;
}

// tail holds exactly as many characters as pattern.
template <NameEncoding encoding>
bool MatchSuffix(const unsigned char* tail, const unsigned char* pattern)
{
    while (*pattern != '\0')
    {
        const size_t nameLength = CharLength<encoding>(tail);
        const size_t patternLength = CharLength<encoding>(pattern);
        if (!SameBytes(tail, nameLength, pattern, patternLength) && *pattern != '?' &&
            !(IsDigit(*tail) && IsDigit(*pattern)))
            return false;
        tail += nameLength;
        pattern += patternLength;
    }
    return true;
}

// The same for a pattern whose characters are each one byte, and so the
// name's: compared from the end, where names differ most.
bool MatchSuffixBytes(const unsigned char* tail, const unsigned char* pattern, size_t length)
{
    while (length > 0)
    {
        --length;
        const unsigned char nc = tail[length];
        const unsigned char pc = pattern[length];
        if (nc != pc && pc != '?' && !(IsDigit(nc) && IsDigit(pc)))
            return false;
    }
    return true;
}

// Length of the first run of digits in the pattern; 0 when it has none.
size_t FirstDigitRun(const unsigned char* pattern)
{
    while (*pattern != '\0' && !IsDigit(*pattern))
        ++pattern;
    size_t run = 0;
    while (IsDigit(pattern[run]))
        ++run;
    return run;
}

// Callers have made sure that the pattern is not empty and that the name's
// nameLength bytes are no fewer than the pattern's characters. A match also
// needs as many characters in the name as in the pattern: under UTF-8 the
// walk counts those it takes, so that the name is read only once.
template <NameEncoding encoding>
bool MatchGeneral(const unsigned char* name, size_t nameLength, const unsigned char* pattern,
                  const NamePatternShape& shape)
{
    size_t i = 0;
    size_t j = 0;
    size_t taken = 0; // characters of the name, counted under UTF-8 only
    const auto count = [&taken] {
        if (encoding == NameEncoding::Utf8)
            ++taken;
    };
    for (;;)
    {
        // Here pattern[j] is not the terminator, and name[i] only when the
        // name is empty: no step then takes it.
        if (pattern[j] == '*')
        {
            const unsigned char* stopAt = pattern + j + 1;
            if (*stopAt == '\0')
                return encoding == NameEncoding::SingleByte || taken >= shape.chars ||
                       HasChars<encoding>(name + i, nameLength - i, shape.chars - taken);
            const size_t stopLength = CharLength<encoding>(stopAt);
            // No backtracking: the star ends at the first stopAt, exactly.
            for (;;)
            {
                if (name[i] == '\0')
                    return false;
                const size_t length = CharLength<encoding>(name + i);
                i += length;
                count();
                if (SameBytes(name + i - length, length, stopAt, stopLength))
                    break;
            }
            j += 1 + stopLength;
        }
        else
        {
            const size_t charLength = CharLength<encoding>(name + i);
            const size_t patternLength = CharLength<encoding>(pattern + j);
            const unsigned char nc = name[i];
            const unsigned char pc = pattern[j];
            if (SameFolded(name + i, charLength, pattern + j, patternLength) || (IsDigit(pc) && IsDigit(nc)))
            {
                i += charLength;
                j += patternLength;
                count();
            }
            else if (shape.absorbDigits && IsDigit(nc))
            {
                ++i;
                count();
                if (name[i] == '\0')
                    return false;
                continue;
            }
            else
            {
                return false;
            }
        }
        const bool nameDone = name[i] == '\0';
        const bool patternDone = pattern[j] == '\0';
        if (nameDone || patternDone)
            return nameDone && patternDone && (encoding == NameEncoding::SingleByte || taken >= shape.chars);
    }
}

// Every character ASCII and none of them "?": in UTF-8, each is one byte and
// wants one byte of the name, so the name's last bytes can be compared as
// they are. A byte above 127 among them fails the comparison, as the
// character it belongs to would.
bool IsAsciiWithoutQuestionMark(const unsigned char* text)
{
    for (; *text != '\0'; ++text)
    {
        if (*text >= 0x80 || *text == '?')
            return false;
    }
    return true;
}

template <NameEncoding encoding>
NamePatternShape ShapeOf(const unsigned char* pattern)
{
    NamePatternShape shape;
    shape.chars = CountChars<encoding>(pattern);
    shape.suffix = IsSuffixForm(reinterpret_cast<const char*>(pattern));
    // A lone first digit in the pattern lets the name carry extra digits.
    shape.absorbDigits = !shape.suffix && FirstDigitRun(pattern) == 1;
    return shape;
}

// What a pattern worked out beforehand adds to its shape: ways to answer
// most names without the walk. MatchNamePattern goes without them, so that
// the tests can hold the two answers side by side.
template <NameEncoding encoding>
void AddShortcuts(NamePatternShape& shape, const unsigned char* pattern)
{
    shape.bytewiseSuffix =
        shape.suffix && (encoding == NameEncoding::SingleByte || IsAsciiWithoutQuestionMark(pattern + 1));
    // A match ends with the pattern's last character against the name's
    // last: the same bytes, or letters the same once folded.
    const size_t length = std::strlen(reinterpret_cast<const char*>(pattern));
    const unsigned char last = length > 0 ? pattern[length - 1] : '*';
    if (last != '*' && !IsDigit(last) && !(shape.suffix && last == '?'))
        shape.lastByte = shape.suffix ? last : Fold(last);
}

// name is a bare name of nameLength bytes.
template <NameEncoding encoding>
bool Match(const unsigned char* name, size_t nameLength, const unsigned char* pattern, const NamePatternShape& shape)
{
    // No character takes less than a byte. Most names fail at their last one.
    if (shape.chars == 0 || nameLength < shape.chars)
        return false;
    if (shape.lastByte >= 0)
    {
        const unsigned char last = name[nameLength - 1];
        if ((shape.suffix ? last : Fold(last)) != shape.lastByte)
            return false;
    }
    if (!shape.suffix)
        return MatchGeneral<encoding>(name, nameLength, pattern, shape);
    // The characters after the star against the name's last ones; the star
    // itself needs at least one more.
    if (shape.bytewiseSuffix)
    {
        return MatchSuffixBytes(name + nameLength - (shape.chars - 1), pattern + 1, shape.chars - 1);
    }
    const unsigned char* tail = name + nameLength;
    for (size_t k = 1; k < shape.chars; ++k)
    {
        if (tail == name)
            return false;
        tail = PreviousChar<encoding>(name, tail);
    }
    if (tail == name)
        return false;
    return MatchSuffix<encoding>(tail, pattern + 1);
}

const unsigned char* BareName(const char* name)
{
    // A backslash is ASCII, so never part of a UTF-8 sequence.
    const char* lastSlash = std::strrchr(name, '\\');
    return reinterpret_cast<const unsigned char*>(lastSlash ? lastSlash + 1 : name);
}

NamePatternShape ShapeOf(const char* pattern, NameEncoding encoding)
{
    const auto* p = reinterpret_cast<const unsigned char*>(pattern);
    if (encoding == NameEncoding::Utf8)
        return ShapeOf<NameEncoding::Utf8>(p);
    return ShapeOf<NameEncoding::SingleByte>(p);
}

NamePatternShape ShapeWithShortcuts(const char* pattern, NameEncoding encoding)
{
    NamePatternShape shape = ShapeOf(pattern, encoding);
    const auto* p = reinterpret_cast<const unsigned char*>(pattern);
    if (encoding == NameEncoding::Utf8)
        AddShortcuts<NameEncoding::Utf8>(shape, p);
    else
        AddShortcuts<NameEncoding::SingleByte>(shape, p);
    return shape;
}

bool MatchBare(const unsigned char* name, size_t nameLength, const char* pattern, const NamePatternShape& shape,
               NameEncoding encoding)
{
    const auto* p = reinterpret_cast<const unsigned char*>(pattern);
    if (encoding == NameEncoding::Utf8)
        return Match<NameEncoding::Utf8>(name, nameLength, p, shape);
    return Match<NameEncoding::SingleByte>(name, nameLength, p, shape);
}

} // namespace

bool MatchNamePattern(const char* name, const char* pattern, NameEncoding encoding)
{
    if (name == nullptr || pattern == nullptr)
        return false;
    const unsigned char* bare = BareName(name);
    return MatchBare(
        bare, std::strlen(reinterpret_cast<const char*>(bare)), pattern, ShapeOf(pattern, encoding), encoding);
}

CNamePattern::CNamePattern(std::string pattern, NameEncoding encoding)
    : m_pattern(std::move(pattern)), m_encoding(encoding), m_shape(ShapeWithShortcuts(m_pattern.c_str(), encoding))
{
}

bool CNamePattern::Matches(const char* name) const
{
    if (name == nullptr)
        return false;
    const unsigned char* bare = BareName(name);
    return MatchesBareName(reinterpret_cast<const char*>(bare), std::strlen(reinterpret_cast<const char*>(bare)));
}

bool CNamePattern::MatchesBareName(const char* name, size_t length) const
{
    return MatchBare(reinterpret_cast<const unsigned char*>(name), length, m_pattern.c_str(), m_shape, m_encoding);
}

bool MatchesAnyPattern(const std::vector<CNamePattern>& patterns, const char* name)
{
    if (patterns.empty())
        return false;
    // Worked out once for all the patterns.
    const unsigned char* bare = BareName(name);
    const size_t length = std::strlen(reinterpret_cast<const char*>(bare));
    for (const CNamePattern& pattern : patterns)
    {
        if (pattern.MatchesBareName(reinterpret_cast<const char*>(bare), length))
            return true;
    }
    return false;
}
