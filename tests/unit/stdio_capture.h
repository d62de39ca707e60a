#pragma once
// What a writer puts into a stdio file, read back as one string.
#include <cstdio>
#include <functional>
#include <string>

inline std::string CaptureWritten(const std::function<void(std::FILE*)>& write)
{
    std::FILE* file = std::tmpfile();
    if (file == nullptr)
        return "<tmpfile failed>";
    write(file);
    std::rewind(file);
    std::string text;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        text.append(chunk, n);
    std::fclose(file);
    return text;
}
