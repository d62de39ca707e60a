// Nanoseconds per name for MatchNamePattern, over generated file names.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "search/NamePattern.h"

int main()
{
    std::vector<std::string> names;
    for (int i = 0; i < 100000; ++i)
        names.push_back((i % 100 == 0 ? "report_" : "file_") + std::to_string(i) + (i % 3 ? ".dat" : ".txt"));
    const char* patterns[] = {"*", "*.log", "*.txt", "report_1*.txt", "FILE_12345.DAT", "*a*b"};
    std::printf("%-16s %10s %8s\n", "pattern", "ns/name", "matches");
    for (const char* pattern : patterns)
    {
        long long matches = 0;
        const int rounds = 50;
        auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < rounds; ++r)
            for (const std::string& name : names)
                matches += MatchNamePattern(name.c_str(), pattern, NameEncoding::SingleByte);
        double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-16s %10.1f %8lld\n", pattern, ns / (double(rounds) * names.size()), matches / rounds);
    }
    return 0;
}
