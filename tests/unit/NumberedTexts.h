#pragma once
// Texts that differ only in their number: prefix1, prefix2, ...
#include <string>
#include <vector>

inline std::vector<std::string> NumberedTexts(const char* prefix, int count)
{
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i)
        texts.push_back(prefix + std::to_string(i));
    return texts;
}
