#include "actions/WordBoundaries.h"

#include "text/UnicodeCharacters.h"
#include "text/Utf16.h"
#include "text/Utf8.h"

#include <cstddef>

namespace
{

char32_t Utf16UnitAt(const unsigned char* at, StoredForm form)
{
    return form == StoredForm::Utf16BigEndian ? char32_t(at[0]) << 8 | at[1] : char32_t(at[1]) << 8 | at[0];
}

bool Utf8WordCharacterBefore(const unsigned char* at, const unsigned char* first)
{
    if (at == first)
        return false;
    if (at[-1] < 0x80)
        return IsWordCharacter(at[-1]);
    // A well-formed character that ends there begins at its lead byte, at
    // most three bytes further back.
    for (size_t length = 2; length <= 4 && length <= size_t(at - first); ++length)
    {
        char32_t c = 0;
        if (DecodeUtf8(reinterpret_cast<const char*>(at - length), length, c) == length)
            return IsWordCharacter(c);
    }
    return false;
}

bool Utf16WordCharacterBefore(const unsigned char* at, const unsigned char* first, StoredForm form)
{
    if (at - first < 2)
        return false;
    const char32_t unit = Utf16UnitAt(at - 2, form);
    if (IsLowSurrogate(unit) && at - first >= 4)
    {
        const char32_t high = Utf16UnitAt(at - 4, form);
        if (IsHighSurrogate(high))
            return IsWordCharacter(SurrogatePairValue(high, unit));
    }
    return !IsHighSurrogate(unit) && !IsLowSurrogate(unit) && IsWordCharacter(unit);
}

bool Utf16WordCharacterAt(const unsigned char* at, const unsigned char* end, StoredForm form)
{
    if (end - at < 2)
        return false;
    const char32_t unit = Utf16UnitAt(at, form);
    if (IsHighSurrogate(unit) && end - at >= 4)
    {
        const char32_t low = Utf16UnitAt(at + 2, form);
        if (IsLowSurrogate(low))
            return IsWordCharacter(SurrogatePairValue(unit, low));
    }
    return !IsHighSurrogate(unit) && !IsLowSurrogate(unit) && IsWordCharacter(unit);
}

} // namespace

bool WordCharacterBefore(const unsigned char* at, const unsigned char* first, StoredForm form)
{
    return form == StoredForm::Bytes ? Utf8WordCharacterBefore(at, first) : Utf16WordCharacterBefore(at, first, form);
}

bool WordCharacterAt(const unsigned char* at, const unsigned char* end, StoredForm form)
{
    if (form != StoredForm::Bytes)
        return Utf16WordCharacterAt(at, end, form);
    char32_t c = 0;
    return at < end && DecodeUtf8(reinterpret_cast<const char*>(at), size_t(end - at), c) > 0 && IsWordCharacter(c);
}
