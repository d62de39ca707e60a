/*
 * Splits the command line, then narrows each argument in a buffer sized for its worst case. One
 * argument that fails discards the whole list, so the caller gets either all of them or nothing.
 */
#include "framework/system/ProgramArguments.h"

#include <windows.h>
#include <shellapi.h>

#include "framework/system/AnsiText.h"
#include "framework/system/UniqueHandle.h"

namespace
{

// CommandLineToArgvW returns the pointers and their strings in one block, so a single LocalFree
// releases both.
struct LocalMemoryTraits
{
    static LPWSTR* Empty() { return nullptr; }
    static bool IsEmpty(LPWSTR* memory) { return memory == nullptr; }
    static void Close(LPWSTR* memory) { LocalFree(memory); }
};

} // namespace

std::optional<std::vector<std::string>> ProgramArguments(const wchar_t* commandLine)
{
    int count = 0;
    const UniqueHandle<LPWSTR*, LocalMemoryTraits> split(CommandLineToArgvW(commandLine, &count));
    if (!split)
        return std::nullopt;
    std::vector<std::string> arguments;
    // Index 0 is the program's name; without further arguments the result is an empty list, not
    // nullopt.
    for (int index = 1; index < count; ++index)
    {
        const int length = lstrlenW(split.get()[index]);
        // A UTF-16 unit takes at most three bytes in UTF-8 (a pair four).
        std::string narrow(3 * static_cast<size_t>(length) + 1, '\0');
        const int written =
            WideToAnsiExactly(split.get()[index], length, narrow.data(), static_cast<int>(narrow.size()));
        if (written < 0)
            return std::nullopt;
        narrow.resize(static_cast<size_t>(written));
        arguments.push_back(std::move(narrow));
    }
    return arguments;
}
