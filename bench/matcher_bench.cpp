// Nanoseconds per name for MatchNamePattern, over generated file names, with
// a character a byte and with a character a UTF-8 sequence.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "search/NamePattern.h"

namespace
{

struct Timing
{
    double nsPerName;
    long long matches;
};

Timing TimeMatches(const std::vector<std::string>& names, const char* pattern, NameEncoding encoding)
{
    const int rounds = 50;
    long long matches = 0;
    auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
        for (const std::string& name : names)
            matches += MatchNamePattern(name.c_str(), pattern, encoding);
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    return {ns / (double(rounds) * names.size()), matches / rounds};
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
    return 0;
}
