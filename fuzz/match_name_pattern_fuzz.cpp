// Any bytes as name and pattern: the matcher must answer 0 or 1, never read
// past either string, and never match a name shorter than its pattern.
#include <cstdint>
#include <cstring>
#include <string>

#include "search/NamePattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t* split = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    size_t nameLength = split ? size_t(split - data) : size / 2;
    std::string name(reinterpret_cast<const char*>(data), nameLength);
    std::string pattern(reinterpret_cast<const char*>(data) + nameLength, size - nameLength);
    // Exact-size heap copies, so that AddressSanitizer sees any over-read.
    std::string nameText = name.c_str(), patternText = pattern.c_str();
    char* n = new char[nameText.size() + 1];
    char* p = new char[patternText.size() + 1];
    std::memcpy(n, nameText.c_str(), nameText.size() + 1);
    std::memcpy(p, patternText.c_str(), patternText.size() + 1);
    int result = MatchNamePattern(n, p);
    if (result != 0 && result != 1)
        __builtin_trap();
    const char* bare = std::strrchr(n, '\\');
    bare = bare ? bare + 1 : n;
    if (result == 1 && std::strlen(bare) < std::strlen(p))
        __builtin_trap();
    delete[] n;
    delete[] p;
    return 0;
}
