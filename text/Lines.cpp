#include "text/Lines.h"

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
    {
        if (&line != &lines.front())
            text += "\r\n";
        text += line;
    }
    return text;
}
