/*
 * Looks characters up in sorted tables by binary search, except that gathering a folding class
 * scans the whole folding table, which is ordered by source and not by target.
 */
#include "text/UnicodeCharacters.h"

#include "text/UnicodeTables.h"

#include <algorithm>

char32_t SimpleCaseFold(char32_t c)
{
    const CaseFoldingPair* end = kSimpleCaseFolding + kSimpleCaseFoldingCount;
    const CaseFoldingPair* found = std::lower_bound(
        kSimpleCaseFolding, end, c, [](const CaseFoldingPair& pair, char32_t code) { return pair.codePoint < code; });
    return found != end && found->codePoint == c ? found->folded : c;
}

std::vector<char32_t> CaseFoldingClass(char32_t c)
{
    const char32_t folded = SimpleCaseFold(c);
    // The folded form is put in by hand: the table lists only code points that change, so the loop
    // cannot add it again.
    std::vector<char32_t> members = {folded};
    for (size_t index = 0; index < kSimpleCaseFoldingCount; ++index)
        if (kSimpleCaseFolding[index].folded == folded)
            members.push_back(kSimpleCaseFolding[index].codePoint);
    std::sort(members.begin(), members.end());
    return members;
}

bool IsWordCharacter(char32_t c)
{
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    const CodePointRange* end = kWordCharacterRanges + kWordCharacterRangeCount;
    // Finds the first range ending at or after c, which holds c only if it also starts by then.
    const CodePointRange* found = std::lower_bound(
        kWordCharacterRanges, end, c, [](const CodePointRange& range, char32_t code) { return range.last < code; });
    return found != end && found->first <= c;
}
