#include "shell/CommandLine.h"

#include <string>
#include <utility>

namespace
{

constexpr char kSystemRoot[] = "%SystemRoot%";
// The 12 characters of the placeholder and the separator after it.
constexpr int kSystemRootSpan = 13;

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsNameStart(char c)
{
    return IsAsciiLetter(c) || c == '_';
}

bool IsNameCharacter(char c)
{
    return IsNameStart(c) || IsAsciiDigit(c) || c == '(' || c == ')';
}

// The length of NAME when text begins with "%NAME%", otherwise 0. A name
// has two characters at least, so that "%I%i" is two placeholders.
size_t VariableNameLength(const char* text)
{
    if (text[0] != '%' || !IsNameStart(text[1]))
        return 0;
    size_t length = 1;
    while (IsNameCharacter(text[1 + length]))
        ++length;
    return length >= 2 && text[1 + length] == '%' ? length : 0;
}

enum class Fill
{
    Path,
    WorkingFolder,
    Percent,
    Nothing,
    AsItStands,
};

struct Placeholder
{
    Fill fill;
    size_t length; // of the template text it stands for
};

// What the template text at text[0] == '%' stands for.
Placeholder ReadPlaceholder(const char* text)
{
    if (const size_t name = VariableNameLength(text))
        return {Fill::AsItStands, name + 2};
    switch (text[1])
    {
    case '0':
    case '1':
    case 'L':
    case 'l':
    case 'D':
    case 'd':
    case 'V':
    case 'v':
        return {Fill::Path, 2};
    case 'W':
    case 'w':
        return {Fill::WorkingFolder, 2};
    case '%':
        return {Fill::Percent, 2};
    case '~':
        if (text[2] == '1')
            return {Fill::Path, 3};
        return {Fill::Nothing, IsAsciiDigit(text[2]) ? size_t(3) : size_t(2)};
    case '*':
        return {Fill::Nothing, 2};
    default:
        if (IsAsciiLetter(text[1]) || IsAsciiDigit(text[1]))
            return {Fill::Nothing, 2};
        return {Fill::AsItStands, 1};
    }
}

void FillSystemRoot(CTextBuffer& line, const char* systemDirectory)
{
    const char* found = TextFind(line.Text(), kSystemRoot);
    if (found == nullptr)
        return;
    const int at = static_cast<int>(found - line.Text());
    line.RemoveAt(at, kSystemRootSpan);
    line.InsertAt(at, SystemRootFromDirectory(systemDirectory).Text(), 0);
}

// One pass over the template: what goes in is never read again.
std::string FillPlaceholders(const char* filledTemplate, const char* path)
{
    std::string line;
    bool pathPlaced = false;
    for (const char* at = filledTemplate; *at != '\0';)
    {
        if (*at != '%')
        {
            line += *at++;
            continue;
        }
        const Placeholder placeholder = ReadPlaceholder(at);
        switch (placeholder.fill)
        {
        case Fill::Path:
        {
            const bool quoted = at > filledTemplate && at[-1] == '"' && at[placeholder.length] == '"';
            if (!quoted)
                line += '"';
            line += path;
            if (!quoted)
                line += '"';
            pathPlaced = true;
            break;
        }
        case Fill::WorkingFolder:
            line += kWorkingFolder;
            break;
        case Fill::Percent:
            line += '%';
            break;
        case Fill::Nothing:
            break;
        case Fill::AsItStands:
            line.append(at, placeholder.length);
            break;
        }
        at += placeholder.length;
    }
    if (!pathPlaced)
    {
        line += " \"";
        line += path;
        line += '"';
    }
    return line;
}

} // namespace

CTextBuffer NormalisePath(const char* path)
{
    const bool network = path[0] == '\\' && path[1] == '\\';
    CTextBuffer rest(network ? path + 2 : path);
    rest.ReplaceAll("\\\\", "\\");
    rest.ReplaceAll("/", "\\");
    CTextBuffer normal(network ? "\\\\" : "");
    normal.Append(rest.Text());
    return normal;
}

CTextBuffer SystemRootFromDirectory(const char* systemDirectory)
{
    CTextBuffer root(systemDirectory);
    const int length = root.GetLength();
    for (int i = length - 2; i >= 0; --i)
    {
        if (root.Text()[i] == '\\')
        {
            root.RemoveAt(i, length - i);
            break;
        }
    }
    root.Append("\\");
    return root;
}

CTextBuffer ExpandVariables(const char* text, const VariableLookup& lookup)
{
    std::string expanded;
    for (const char* at = text; *at != '\0';)
    {
        const size_t nameLength = VariableNameLength(at);
        if (nameLength == 0)
        {
            expanded += *at++;
            continue;
        }
        // An unset variable stays whole: its closing "%" opens nothing.
        CTextBuffer value;
        if (lookup(std::string(at + 1, nameLength).c_str(), value))
            expanded += value.Text();
        else
            expanded.append(at, nameLength + 2);
        at += nameLength + 2;
    }
    return CTextBuffer(expanded.c_str());
}

bool BuildCommandLine(const char* commandTemplate, const char* path, const char* systemDirectory,
                      CTextBuffer& commandLine)
{
    CTextBuffer filledTemplate(commandTemplate);
    FillSystemRoot(filledTemplate, systemDirectory);
    const std::string line = FillPlaceholders(filledTemplate.Text(), path);
    if (line.size() > static_cast<size_t>(kMaxCommandLineLength))
        return false;
    commandLine.Assign(line.c_str());
    return true;
}
