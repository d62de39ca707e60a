/*
 * Cuts a text at each ";" into patterns worked out once, which Matches then tries in turn until
 * one fits the name.
 */
#include "search/NamePatternList.h"

#include <utility>

#include "text/TextBuffer.h"

namespace
{

std::vector<CNamePattern> SplitPatterns(const std::string& text, NameEncoding encoding)
{
    std::vector<CNamePattern> patterns;
    // Without a further ";" end is the text's size, so begin lands one past it and the loop stops:
    // "a; b" has begin at 0, 2, then 5.
    for (size_t begin = 0; begin <= text.size();)
    {
        size_t end = text.find(';', begin);
        if (end == std::string::npos)
            end = text.size();
        size_t first = begin;
        size_t last = end;
        while (first < last && IsBlankOrTab(text[first]))
            ++first;
        while (last > first && IsBlankOrTab(text[last - 1]))
            --last;
        if (last > first)
            patterns.emplace_back(text.substr(first, last - first), encoding);
        begin = end + 1;
    }
    return patterns;
}

} // namespace

CNamePatternList CNamePatternList::NameFilter(const std::string& text, NameEncoding encoding)
{
    if (text.find(';') != std::string::npos)
        return CNamePatternList(SplitPatterns(text, encoding));
    // An empty text still makes one pattern, which matches nothing, so the list is not empty; ";"
    // alone gives an empty list.
    std::vector<CNamePattern> one;
    one.emplace_back(text, encoding);
    return CNamePatternList(std::move(one));
}

CNamePatternList CNamePatternList::Exclusions(const std::string& text, NameEncoding encoding)
{
    return CNamePatternList(SplitPatterns(text, encoding));
}

bool CNamePatternList::Matches(const char* name) const
{
    return MatchesAnyPattern(m_patterns, name);
}
