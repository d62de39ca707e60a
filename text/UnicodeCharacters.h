#pragma once
// What the text search needs to know of characters: their simple case
// folding and which of them make up words (UnicodeTables.h).
#include <vector>

// The code point that c folds to under the simple case folding; c itself
// when it has none.
char32_t SimpleCaseFold(char32_t c);

// Every code point that folds to the same as c, c among them, in increasing
// order: "k" gives K, k and U+212A KELVIN SIGN.
std::vector<char32_t> CaseFoldingClass(char32_t c);

// A letter (general category L*), a mark (M*: combining accents, vowel
// signs), a decimal digit (Nd), or "_".
bool IsWordCharacter(char32_t c);
