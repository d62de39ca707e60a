// The command line split as the platform splits it and converted exactly to
// this program's code page (UTF-8, as Sorvane's).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/system/ProgramArguments.h"

namespace
{

std::string Shown(const wchar_t* commandLine)
{
    std::string shown;
    for (; *commandLine; ++commandLine)
        shown += *commandLine < 128 ? static_cast<char>(*commandLine) : '?';
    return shown;
}

TEST(ProgramArguments, AsThePlatformSplitsThem)
{
    using Arguments = std::vector<std::string>;
    struct Row
    {
        const wchar_t* commandLine;
        std::optional<Arguments> arguments;
    };
    const Row rows[] = {
        {L"Sorvane.exe", Arguments{}},
        {L"\"C:\\Program Files\\Sorvane\\Sorvane.exe\"  ", Arguments{}},
        {L"\"C:\\Program Files\\Sorvane\\Sorvane.exe\" \"D:\\Projects\"", Arguments{"D:\\Projects"}},
        {L"Sorvane.exe \"D:\\My Projects\" *.cpp", Arguments{"D:\\My Projects", "*.cpp"}},
        {L"Sorvane.exe D:\\Projects\\ \"*.txt\" third", Arguments{"D:\\Projects\\", "*.txt", "third"}},
        // A backslash before a quote escapes it: Explorer's "D:\" of a drive.
        {L"Sorvane.exe \"D:\\\"", Arguments{"D:\""}},
        {L"Sorvane.exe \"\" *.cpp", Arguments{"", "*.cpp"}},
        {L"Sorvane.exe D:\\\u0434\u0430\u043D\u043D\u044B\u0435 \U0001F600*.txt",
         Arguments{"D:\\\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5", "\xF0\x9F\x98\x80*.txt"}},
        // A lone surrogate has no UTF-8 form: no argument may stand for it.
        {L"Sorvane.exe D:\\a\xD800z", std::nullopt},
        {L"Sorvane.exe *.cpp D:\\\xDC00", std::nullopt},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(Shown(row.commandLine));
        EXPECT_EQ(ProgramArguments(row.commandLine), row.arguments);
    }
}

} // namespace
