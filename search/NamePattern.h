#pragma once
// Sorvane's file-name pattern language: true when name matches pattern.
// One forward pass, no allocation, no state; safe on any thread.
#include <cstddef>
#include <string>
#include <vector>

// What one character of name and pattern is: a byte, or one UTF-8 sequence
// (a byte that starts no valid sequence is then a character of its own).
enum class NameEncoding
{
    SingleByte,
    Utf8
};

bool MatchNamePattern(const char* name, const char* pattern, NameEncoding encoding);

// What the matcher works out from a pattern before it looks at a name.
struct NamePatternShape
{
    size_t chars = 0;            // none: the pattern matches nothing
    bool suffix = false;         // a leading star and no other
    bool bytewiseSuffix = false; // its characters each one byte and wanting one
    bool absorbDigits = false;   // the general form's lone first digit
    // The byte that a matching name ends in (folded in the general form);
    // none after a pattern ending in a star, a digit or the suffix form's "?".
    int lastByte = -1;
};

// One pattern worked out once, for matching many names:
// CNamePattern(pattern, encoding).Matches(name) answers as
// MatchNamePattern(name, pattern, encoding) does.
class CNamePattern
{
public:
    CNamePattern(std::string pattern, NameEncoding encoding);

    bool Matches(const char* name) const;
    // name holds no backslash and length bytes before its NUL.
    bool MatchesBareName(const char* name, size_t length) const;

private:
    std::string m_pattern;
    NameEncoding m_encoding;
    NamePatternShape m_shape;
};

// True when name matches any of patterns.
bool MatchesAnyPattern(const std::vector<CNamePattern>& patterns, const char* name);
