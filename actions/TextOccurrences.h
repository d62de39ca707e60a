#pragma once
// Byte-exact search of one text in a block of bytes.
#include <cstddef>

// Number of positions p in [0, size - length] where the length bytes of text
// equal data[p .. p + length): case-sensitive, overlapping occurrences each
// counted. 0 when length is 0 or larger than size. Reads no byte outside
// data[0, size) and text[0, length). Uses AVX2 where the processor has it.
size_t CountOccurrences(const unsigned char* data, size_t size, const unsigned char* text, size_t length);

// The two ways of counting behind CountOccurrences, alike in every result.
size_t CountOccurrencesSse2(const unsigned char* data, size_t size, const unsigned char* text, size_t length);
// Only where ProcessorHasAvx2().
size_t CountOccurrencesAvx2(const unsigned char* data, size_t size, const unsigned char* text, size_t length);
bool ProcessorHasAvx2();
