#include "settings/StartArguments.h"

#include "text/TextBuffer.h"

std::optional<StartArguments> ParseStartArguments(const std::vector<std::string>& arguments)
{
    if (arguments.empty() || arguments.size() > 2)
        return std::nullopt;
    for (const std::string& argument : arguments)
        if (IsBlank(argument.c_str()))
            return std::nullopt;
    StartArguments start{arguments[0], std::nullopt};
    if (start.folder.back() == '"')
        start.folder.back() = '\\';
    if (arguments.size() == 2)
        start.namePattern = arguments[1];
    return start;
}
