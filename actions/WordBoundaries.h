#pragma once
// Whether a word goes on right before or after a place in a file's text:
// the character there is a letter, a mark, a decimal digit or "_"
// (IsWordCharacter). A byte that is not part of a well-formed UTF-8
// character, or a surrogate that is not part of a pair, is none of them.
#include "actions/StoredForm.h"

// The character that ends right before at, no further back than first (the
// text's first byte, or a byte that a search never looks past); none at first.
bool WordCharacterBefore(const unsigned char* at, const unsigned char* first, StoredForm form);

// The character that begins at at, in the bytes before end; none at end.
bool WordCharacterAt(const unsigned char* at, const unsigned char* end, StoredForm form);
