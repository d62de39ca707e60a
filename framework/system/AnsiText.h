#pragma once
// Narrow texts in the process's code page (UTF-8 when the manifest's setting
// holds), shortened to fit a buffer only between whole characters.
#include <windows.h>

#include <cstddef>
#include <string>

// How many bytes of text[0, length) to keep for at most maxBytes: under
// UTF-8 never inside a sequence, under a single-byte code page any number.
size_t AnsiPrefixLength(const char* text, size_t length, size_t maxBytes);

// Copies as much of text as fits into buffer (capacity bytes with the NUL),
// shortened as above.
void CopyWholeCharacters(const char* text, char* buffer, int capacity);

// Converts wide text[0, length) into buffer (capacity bytes with the NUL)
// in the process's code page. Its length in bytes, or -1 when a character has
// no exact form there (no best-fit look-alike, no "?") or the whole text does
// not fit: such a text must never stand for a name.
int WideToAnsiExactly(const wchar_t* text, int length, char* buffer, int capacity);

// text widened from the process's code page; "" when it does not convert.
std::wstring AnsiToWide(const char* text);
