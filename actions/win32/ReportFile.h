#pragma once
// Writing a report beside the settings file and opening it.
#include <cstdio>
#include <functional>
#include <memory>

struct StdioFileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using UniqueStdioFile = std::unique_ptr<std::FILE, StdioFileCloser>;

// fopen_s; empty when the file cannot be opened.
UniqueStdioFile OpenStdioFile(const char* path, const char* mode);

// Creates or empties fileName in the folder of the settings file at
// settingsPath, lets write fill it (in
// binary mode: the writer ends its lines in CR LF itself) and opens it with
// the application registered for its extension. Tells the user
// "Unable to create file: %s" when the file cannot be created (nothing is
// written or opened), or why it could not be opened (it stays written).
void WriteAndOpenReport(const char* settingsPath, const char* fileName,
                        const std::function<void(std::FILE*)>& write);
