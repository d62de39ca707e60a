// Nanoseconds per name for MatchNamePattern, over generated file names, with
// a character a byte and with a character a UTF-8 sequence; then for lists of
// patterns as the walk matches them, against one pattern.
#include <algorithm>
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

// The nanoseconds per name of one pass of list over the names.
double ListPass(const std::vector<std::string>& names, const CNamePatternList& list, long long& matches)
{
    matches = 0;
    auto start = std::chrono::steady_clock::now();
    for (const std::string& name : names)
        matches += list.Matches(name.c_str());
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    return ns / double(names.size());
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct ListTiming
{
    double nsPerName;
    long long matches;
    // Against one of its patterns alone, on average, and against all of them
    // one after the other: the patterns are timed alone in the same rounds,
    // so that load from elsewhere hits all alike.
    double perOnePattern;
    double perAllAlone;
};

ListTiming TimeList(const std::vector<std::string>& names, const std::string& filter, NameEncoding encoding)
{
    const CNamePatternList list = CNamePatternList::NameFilter(filter, encoding);
    std::vector<CNamePatternList> alone;
    for (size_t begin = 0, end; begin <= filter.size(); begin = end + 1)
    {
        end = std::min(filter.find(';', begin), filter.size());
        alone.push_back(CNamePatternList::NameFilter(filter.substr(begin, end - begin), encoding));
    }
    std::vector<double> times, ratios, allRatios;
    long long matches = 0, ignored = 0;
    for (int round = 0; round < 31; ++round)
    {
        const double time = ListPass(names, list, matches);
        double sum = 0;
        for (const CNamePatternList& one : alone)
            sum += ListPass(names, one, ignored);
        times.push_back(time);
        ratios.push_back(time / (sum / double(alone.size())));
        allRatios.push_back(time / sum);
    }
    return {Median(times), matches, Median(ratios), Median(allRatios)};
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
    // Each name is tried against the patterns in turn until one takes it:
    // "x one" is the list against one of its patterns alone (their mean),
    // "x all" against all of them alone, one after the other.
    const char* lists[] = {"*.txt", "*.cpp;*.h;*.hpp;*.c;*.txt", "*.log;report_1*.txt;FILE_12345.DAT;*a*b;*.txt"};
    std::printf("\nName filter as the walk matches it (median of 31 rounds)\n");
    std::printf("%-46s %8s %8s %8s %8s %8s %8s %8s\n",
                "filter",
                "ns/name",
                "matches",
                "x one",
                "x all",
                "utf8 ns",
                "x one",
                "x all");
    for (const char* list : lists)
    {
        const ListTiming singleByte = TimeList(names, list, NameEncoding::SingleByte);
        const ListTiming utf8 = TimeList(names, list, NameEncoding::Utf8);
        std::printf("%-46s %8.1f %8lld %8.2f %8.2f %8.1f %8.2f %8.2f\n",
                    list,
                    singleByte.nsPerName,
                    singleByte.matches,
                    singleByte.perOnePattern,
                    singleByte.perAllAlone,
                    utf8.nsPerName,
                    utf8.perOnePattern,
                    utf8.perAllAlone);
    }
    return 0;
}
