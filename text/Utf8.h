#pragma once
// UTF-8 byte sequences: telling a valid text, and cutting a text only
// between whole characters.
#include <cstddef>
#include <string>

// Bytes in the valid UTF-8 sequence at the start of text[0, length): 1 to 4,
// or 0 when none starts there (a stray continuation byte, an overlong form, a
// surrogate, a value above U+10FFFF, or a sequence cut short). Reads no byte
// past the first one that breaks the sequence, so a NUL-terminated text may
// pass 4 for its length.
size_t Utf8SequenceLength(const char* text, size_t length);

// True when all of text[0, length) is well-formed UTF-8.
bool IsValidUtf8(const char* text, size_t length);

// The longest prefix of text[0, length) of at most maxBytes bytes that does
// not end inside a valid UTF-8 sequence. A byte that starts no valid
// sequence stands for itself, so it never holds a cut back.
size_t Utf8PrefixLength(const char* text, size_t length, size_t maxBytes);

// The code point of the valid UTF-8 sequence at the start of text[0,
// length) and its length in bytes (Utf8SequenceLength); 0, with codePoint
// unchanged, when none starts there.
size_t DecodeUtf8(const char* text, size_t length, char32_t& codePoint);

// The UTF-8 form of a code point up to U+10FFFF that is not a surrogate.
std::string EncodeUtf8(char32_t codePoint);
