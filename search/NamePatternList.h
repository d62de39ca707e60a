#pragma once
// Several patterns of the name language, separated by ";" (as in the
// platform's own file dialogs): a name matches the list when it matches any
// of them. Made once per search, then only read.
#include <string>
#include <vector>

#include "search/NamePattern.h"

class CNamePatternList
{
public:
    // The name filter: a text without ";" is one pattern exactly as typed,
    // blanks included, as the filter always was; otherwise each part between
    // ";" is one pattern without the blanks and tabs around it, and empty
    // parts are dropped.
    static CNamePatternList NameFilter(const std::string& text, NameEncoding encoding);
    // Exclusions: each part between ";" without the blanks and tabs around
    // it, empty parts dropped, a lone part too.
    static CNamePatternList Exclusions(const std::string& text, NameEncoding encoding);

    bool IsEmpty() const { return m_patterns.empty(); }
    bool Matches(const char* name) const;

private:
    explicit CNamePatternList(std::vector<CNamePattern> patterns) : m_patterns(std::move(patterns)) {}

    std::vector<CNamePattern> m_patterns;
};
