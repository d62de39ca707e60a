// Nanoseconds per name for MatchNamePattern, over generated file names, with
// a character a byte and with a character a UTF-8 sequence; then for lists of
// patterns as the walk matches them, against one pattern.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "search/NamePattern.h"
#include "search/NamePatternList.h"

namespace
{

struct Timing
{
    double nsPerName;
    long long matches;
};

template <typename Match>
Timing TimeMatches(const std::vector<std::string>& names, const Match& match)
{
    const int rounds = 50;
    long long matches = 0;
    auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
        for (const std::string& name : names)
            matches += match(name.c_str());
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    return {ns / (double(rounds) * names.size()), matches / rounds};
}

Timing TimeMatches(const std::vector<std::string>& names, const char* pattern, NameEncoding encoding)
{
    return TimeMatches(names, [&](const char* name) { return MatchNamePattern(name, pattern, encoding); });
}

Timing TimeList(const std::vector<std::string>& names, const char* filter, NameEncoding encoding)
{
    const CNamePatternList list = CNamePatternList::NameFilter(filter, encoding);
    return TimeMatches(names, [&](const char* name) { return list.Matches(name); });
}

} // namespace

int main()
{
    std::vector<std::string> names;
    for (int i = 0; i < 100000; ++i)
        names.push_back((i % 100 == 0 ? "report_" : "file_") + std::to_string(i) + (i % 3 ? ".dat" : ".txt"));
    const char* patterns[] = {"*", "*.log", "*.txt", "report_1*.txt", "FILE_12345.DAT", "*a*b"};
    std::printf("%-16s %10s %8s %10s\n", "pattern", "ns/name", "matches", "utf8 ns");
    for (const char* pattern : patterns)
    {
        const Timing singleByte = TimeMatches(names, pattern, NameEncoding::SingleByte);
        const Timing utf8 = TimeMatches(names, pattern, NameEncoding::Utf8);
        std::printf("%-16s %10.1f %8lld %10.1f\n", pattern, singleByte.nsPerName, singleByte.matches, utf8.nsPerName);
    }
    // Five patterns against the one that the names match: each name is
    // tried against all five before the last one takes it.
    const char* lists[] = {"*.txt", "*.cpp;*.h;*.hpp;*.c;*.txt", "*.log;report_1*.txt;FILE_12345.DAT;*a*b;*.txt"};
    std::printf("\nName filter as the walk matches it   %10s %8s %10s %10s %10s\n",
                "ns/name",
                "matches",
                "x one",
                "utf8 ns",
                "x one");
    const Timing oneSingleByte = TimeList(names, lists[0], NameEncoding::SingleByte);
    const Timing oneUtf8 = TimeList(names, lists[0], NameEncoding::Utf8);
    for (const char* list : lists)
    {
        const Timing singleByte = TimeList(names, list, NameEncoding::SingleByte);
        const Timing utf8 = TimeList(names, list, NameEncoding::Utf8);
        std::printf("%-36s %10.1f %8lld %10.2f %10.1f %10.2f\n",
                    list,
                    singleByte.nsPerName,
                    singleByte.matches,
                    singleByte.nsPerName / oneSingleByte.nsPerName,
                    utf8.nsPerName,
                    utf8.nsPerName / oneUtf8.nsPerName);
    }
    return 0;
}
