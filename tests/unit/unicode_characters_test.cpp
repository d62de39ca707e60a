/*
 * Checks the per-character lookups by code point: simple case folding, the set of characters
 * sharing a folding, and membership in words. Expected values are literal, so they depend on the
 * Unicode version of the tables, which the first test pins. SimpleCaseFold maps one code point to
 * one, and CaseFoldingClass goes the other way, from any member to the whole set.
 */
#include "text/UnicodeCharacters.h"
#include "text/UnicodeTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST(UnicodeCharacters, TablesComeFromTheUnicode15Database)
{
    // A code point unassigned in one version can become a letter in a later one, so new tables may
    // change rows such as 0x378 below.
    EXPECT_EQ(std::string("15.0.0"), kUnicodeVersion);
}

// Simple folding (C and S), not lower-casing and not the full folding.
TEST(SimpleCaseFold, FoldsByTheCommonAndSimpleMappings)
{
    // The result is a single code point, so a folding to several characters can't be returned:
    // 0x1E9E gives 0xDF instead of "ss", and 0x130 stays itself.
    const struct
    {
        const char* name;
        char32_t c;
        // Equal to c where no simple folding exists.
        char32_t folded;
    } rows[] = {
        {"ASCII capital", U'E', U'e'},
        {"ASCII small", U'e', U'e'},
        {"digit", U'7', U'7'},
        {"Latin capital with accent", 0xC9, 0xE9},
        {"KELVIN SIGN", 0x212A, U'k'},
        {"long s", 0x17F, U's'},
        {"capital sharp s: its simple folding, not ss", 0x1E9E, 0xDF},
        {"sharp s", 0xDF, 0xDF},
        {"dotted capital I has only Turkic and full foldings", 0x130, 0x130},
        {"dotless small i", 0x131, 0x131},
        {"Greek capital sigma", 0x3A3, 0x3C3},
        {"Greek final sigma", 0x3C2, 0x3C3},
        {"Greek theta symbol", 0x3D1, 0x3B8},
        {"OHM SIGN", 0x2126, 0x3C9},
        {"Cyrillic capital DE", 0x414, 0x434},
        {"Cyrillic small rounded O", 0x1C82, 0x43E},
        {"Deseret capital long I", 0x10400, 0x10428},
        {"CJK ideograph", 0x65E5, 0x65E5},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.folded, SimpleCaseFold(row.c)) << row.name;
}

TEST(CaseFoldingClass, GivesEveryCodePointOfTheSameFolding)
{
    // Any member may be asked for, folded or not: 0x212A folds to U'k', as U'K' does, and all
    // three come back. The vectors compare element by element, so the ascending order is part of
    // what is checked.
    EXPECT_EQ((std::vector<char32_t>{U'K', U'k', 0x212A}), CaseFoldingClass(0x212A));
    EXPECT_EQ((std::vector<char32_t>{U'S', U's', 0x17F}), CaseFoldingClass(U's'));
    EXPECT_EQ((std::vector<char32_t>{0xDF, 0x1E9E}), CaseFoldingClass(0xDF));
    EXPECT_EQ((std::vector<char32_t>{0x3A3, 0x3C2, 0x3C3}), CaseFoldingClass(0x3C2));
    EXPECT_EQ((std::vector<char32_t>{0x398, 0x3B8, 0x3D1, 0x3F4}), CaseFoldingClass(0x3F4));
    // A character without case relations forms a class of its own, so the result isn't empty.
    EXPECT_EQ((std::vector<char32_t>{U'-'}), CaseFoldingClass(U'-'));
    EXPECT_EQ((std::vector<char32_t>{0x130}), CaseFoldingClass(0x130));
}

// Letters (L*), marks (M*), decimal digits (Nd) and "_".
TEST(IsWordCharacter, TakesLettersMarksDecimalDigitsAndUnderscore)
{
    // The underscore is let in by itself and not through its category: the fullwidth low line is
    // Pc as well and is refused. Of the numbers only Nd counts, so superscript two and the Roman
    // numeral are out. Rows above 0xFFFF and the last code point check the lookup across the whole
    // range.
    const struct
    {
        const char* name;
        char32_t c;
        bool word;
    } rows[] = {
        {"small letter", U'q', true},
        {"capital letter", U'Q', true},
        {"digit", U'0', true},
        {"underscore", U'_', true},
        {"blank", U' ', false},
        {"hyphen", U'-', false},
        {"full stop", U'.', false},
        {"NUL", 0, false},
        {"Latin letter with accent", 0xE9, true},
        {"Cyrillic letter", 0x436, true},
        {"Greek final sigma", 0x3C2, true},
        {"modifier letter", 0x2B0, true},
        {"CJK ideograph", 0x65E5, true},
        {"combining acute accent (Mn)", 0x301, true},
        {"Devanagari vowel sign (Mc)", 0x93F, true},
        {"Arabic-Indic digit (Nd)", 0x664, true},
        {"superscript two (No)", 0xB2, false},
        {"Roman numeral (Nl)", 0x216B, false},
        {"no-break space", 0xA0, false},
        {"euro sign", 0x20AC, false},
        {"fullwidth low line (Pc)", 0xFF3F, false},
        {"byte-order mark", 0xFEFF, false},
        {"mathematical bold capital A", 0x1D400, true},
        {"CJK ideograph of extension G", 0x30000, true},
        {"private use", 0xE000, false},
        {"unassigned", 0x378, false},
        {"last code point", 0x10FFFF, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.word, IsWordCharacter(row.c)) << row.name;
}

} // namespace
