#pragma once
// Sorvane's file-name pattern language: true when name matches pattern.
// One forward pass, no allocation; safe on any thread.

// What one character of name and pattern is: a byte, or one UTF-8 sequence
// (a byte that starts no valid sequence is then a character of its own).
enum class NameEncoding
{
    SingleByte,
    Utf8
};

bool MatchNamePattern(const char* name, const char* pattern, NameEncoding encoding);
