#include "actions/NeedleUnits.h"

#include "text/UnicodeCharacters.h"
#include "text/Utf16.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cstring>

namespace
{

void AddForm(NeedleUnit& unit, const std::string& bytes)
{
    const size_t index = unit.formCount++;
    unit.lengths[index] = static_cast<uint8_t>(bytes.size());
    std::memcpy(unit.forms[index], bytes.data(), bytes.size());
}

NeedleUnit UnitOf(const std::string& bytes)
{
    NeedleUnit unit{};
    AddForm(unit, bytes);
    return unit;
}

} // namespace

size_t NeedleUnit::MinLength() const
{
    return *std::min_element(lengths, lengths + formCount);
}

size_t NeedleUnit::MaxLength() const
{
    return *std::max_element(lengths, lengths + formCount);
}

size_t NeedleUnit::MatchAt(const unsigned char* data, size_t available) const
{
    for (size_t index = 0; index < formCount; ++index)
    {
        const size_t length = lengths[index];
        if (length <= available && std::equal(forms[index], forms[index] + length, data))
            return length;
    }
    return 0;
}

size_t NeedleUnit::MatchEndingAt(const unsigned char* end, size_t available) const
{
    for (size_t index = 0; index < formCount; ++index)
    {
        const size_t length = lengths[index];
        if (length <= available && std::equal(forms[index], forms[index] + length, end - length))
            return length;
    }
    return 0;
}

bool NeedleUnit::AppendMaskedBytes(std::string& value, std::string& mask) const
{
    if (formCount > 2 || (formCount == 2 && lengths[0] != lengths[1]))
        return false;
    std::string bits(lengths[0], '\0');
    size_t differing = 0;
    for (size_t at = 0; at < lengths[0]; ++at)
    {
        bits[at] = static_cast<char>(formCount == 2 ? forms[0][at] ^ forms[1][at] : 0);
        differing += static_cast<size_t>(__builtin_popcount(static_cast<unsigned char>(bits[at])));
    }
    if (differing > 1)
        return false;
    for (size_t at = 0; at < lengths[0]; ++at)
        value += static_cast<char>(forms[0][at] | static_cast<unsigned char>(bits[at]));
    mask += bits;
    return true;
}

std::vector<NeedleUnit> ExactUnits(const std::string& bytes)
{
    std::vector<NeedleUnit> units;
    for (const char byte : bytes)
        units.push_back(UnitOf(std::string(1, byte)));
    return units;
}

std::vector<NeedleUnit> FoldedUtf8Units(const std::string& text)
{
    std::vector<NeedleUnit> units;
    for (size_t at = 0; at < text.size();)
    {
        char32_t c = 0;
        const size_t length = DecodeUtf8(text.data() + at, text.size() - at, c);
        if (length == 0)
        {
            units.push_back(UnitOf(text.substr(at, 1)));
            ++at;
            continue;
        }
        NeedleUnit unit{};
        for (const char32_t member : CaseFoldingClass(c))
            AddForm(unit, EncodeUtf8(member));
        units.push_back(unit);
        at += length;
    }
    return units;
}

std::vector<NeedleUnit> FoldedUtf16Units(const std::u16string& text, StoredForm form)
{
    std::vector<NeedleUnit> units;
    for (size_t at = 0; at < text.size();)
    {
        char32_t c = text[at];
        size_t length = 1;
        if (IsHighSurrogate(c) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]))
        {
            c = SurrogatePairValue(c, text[at + 1]);
            length = 2;
        }
        NeedleUnit unit{};
        if (IsHighSurrogate(c) || IsLowSurrogate(c))
            AddForm(unit, Utf16Bytes(text.substr(at, 1), form));
        else
        {
            for (const char32_t member : CaseFoldingClass(c))
                AddForm(unit, Utf16Bytes(EncodeUtf16(member), form));
        }
        units.push_back(unit);
        at += length;
    }
    return units;
}

std::string Utf16Bytes(const std::u16string& text, StoredForm form)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : text)
    {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += form == StoredForm::Utf16BigEndian ? high : low;
        bytes += form == StoredForm::Utf16BigEndian ? low : high;
    }
    return bytes;
}
