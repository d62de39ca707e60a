#include "search/NamePattern.h"

#include <cstring>

#include "text/TextBuffer.h"

namespace
{

// Byte tests on plain comparisons: <cctype> is undefined for bytes above 127.
bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

unsigned char Fold(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// A leading star with no other star: the pattern is matched against the end
// of the name, with case, "?" for any character.
bool IsSuffixForm(const char* pattern)
{
    if (!TextCompareN(pattern, "*", 1, 1))
        return false;
    for (const char* p = pattern + 1; *p != '\0'; ++p)
    {
        if (TextCompareN(p, "*", 1, 1))
            return false;
    }
    return true;
}

int MatchSuffix(const unsigned char* name, size_t nameLength, const unsigned char* pattern, size_t patternLength)
{
    const unsigned char* tail = name + nameLength - (patternLength - 1);
    for (size_t k = 0; k + 1 < patternLength; ++k)
    {
        const unsigned char nc = tail[k];
        const unsigned char pc = pattern[k + 1];
        if (nc != pc && pc != '?' && !(IsDigit(nc) && IsDigit(pc)))
            return 0;
    }
    return 1;
}

// Length of the first run of digits in the pattern; 0 when it has none.
size_t FirstDigitRun(const unsigned char* pattern)
{
    while (*pattern != '\0' && !IsDigit(*pattern))
        ++pattern;
    size_t run = 0;
    while (IsDigit(pattern[run]))
        ++run;
    return run;
}

// Callers guarantee a non-empty pattern no longer than the name.
int MatchGeneral(const unsigned char* name, const unsigned char* pattern)
{
    // A lone first digit in the pattern lets the name carry extra digits.
    const bool absorbDigits = FirstDigitRun(pattern) == 1;
    size_t i = 0;
    size_t j = 0;
    for (;;)
    {
        // Here neither name[i] nor pattern[j] is the terminator.
        if (pattern[j] == '*')
        {
            const unsigned char stopAt = pattern[j + 1];
            if (stopAt == '\0')
                return 1;
            // No backtracking: the star ends at the first stopAt, exactly.
            while (name[i] != '\0' && name[i] != stopAt)
                ++i;
            if (name[i] == '\0')
                return 0;
            ++i;
            j += 2;
        }
        else
        {
            const unsigned char nc = name[i];
            const unsigned char pc = pattern[j];
            if (Fold(nc) == Fold(pc) || (IsDigit(pc) && IsDigit(nc)))
            {
                ++i;
                ++j;
            }
            else if (absorbDigits && IsDigit(nc))
            {
                ++i;
                if (name[i] == '\0')
                    return 0;
                continue;
            }
            else
            {
                return 0;
            }
        }
        const bool nameDone = name[i] == '\0';
        const bool patternDone = pattern[j] == '\0';
        if (nameDone || patternDone)
            return nameDone && patternDone ? 1 : 0;
    }
}

} // namespace

int MatchNamePattern(const char* name, const char* pattern)
{
    if (name == nullptr || pattern == nullptr)
        return 0;
    const char* lastSlash = std::strrchr(name, '\\');
    const char* bareName = lastSlash ? lastSlash + 1 : name;
    const size_t nameLength = std::strlen(bareName);
    const size_t patternLength = std::strlen(pattern);
    if (patternLength == 0 || nameLength < patternLength)
        return 0;

    const auto* n = reinterpret_cast<const unsigned char*>(bareName);
    const auto* p = reinterpret_cast<const unsigned char*>(pattern);
    if (IsSuffixForm(pattern))
        return MatchSuffix(n, nameLength, p, patternLength);
    return MatchGeneral(n, p);
}
