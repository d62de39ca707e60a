#pragma once
// The search text as a row of units, each matching any one of a few byte
// sequences (its forms): a byte itself, or every case of a character in the
// form a file stores it in. An occurrence is one form of each unit, one
// after another.
#include "actions/StoredForm.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kMaxUnitForms = 4; // no character has more cases under simple folding
constexpr size_t kMaxFormLength = 4;

struct NeedleUnit
{
    uint8_t formCount;
    uint8_t lengths[kMaxUnitForms];
    unsigned char forms[kMaxUnitForms][kMaxFormLength];

    size_t MinLength() const;
    size_t MaxLength() const;
    bool HasOneLength() const { return MinLength() == MaxLength(); }
    // The length of the form that data[0, available) begins with; 0 for none.
    // Forms of one unit never begin (or end) with one another, so at most
    // one fits.
    size_t MatchAt(const unsigned char* data, size_t available) const;
    // The length of the form that the available bytes before end end with.
    size_t MatchEndingAt(const unsigned char* end, size_t available) const;
    // Whether the forms are exactly the bytes b with (b | mask) equal to
    // value, byte for byte: one form, or two of one length that differ in one
    // bit (the two cases of most letters). Appends value and mask if so.
    bool AppendMaskedBytes(std::string& value, std::string& mask) const;
};

// One unit per byte, each matching that byte alone.
std::vector<NeedleUnit> ExactUnits(const std::string& bytes);

// One unit per character of a UTF-8 text, matching the UTF-8 forms of every
// character that has the same simple case folding; a byte that is not part
// of a well-formed character matches only itself.
std::vector<NeedleUnit> FoldedUtf8Units(const std::string& text);

// The same for a UTF-16 text, in the byte order of form; a surrogate that
// is not part of a pair matches only itself.
std::vector<NeedleUnit> FoldedUtf16Units(const std::u16string& text, StoredForm form);

// The UTF-16 text's bytes in the byte order of form.
std::string Utf16Bytes(const std::u16string& text, StoredForm form);
