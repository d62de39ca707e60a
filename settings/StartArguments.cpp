#include "settings/StartArguments.h"

#include "text/TextBuffer.h"

namespace
{

// The arguments as the user wrote them. After the quote that ended the
// folder, the platform's splitting took every quote the other way round:
// a blank that parted two arguments became part of one, and a blank inside
// a quoted argument parted it (at the blank's place, so each later argument
// continues the one before it).
std::vector<std::string> ArgumentsAsWritten(const std::vector<std::string>& arguments)
{
    const size_t quote = arguments[0].find('"');
    if (quote == std::string::npos)
        return arguments;
    const std::string rest = arguments[0].substr(quote + 1);
    std::vector<std::string> written{arguments[0].substr(0, quote) + '\\'};
    // A folder ending in a quote with nothing joined to it: the platform
    // parted the arguments after it as the user did.
    if (rest.empty())
    {
        written.insert(written.end(), arguments.begin() + 1, arguments.end());
        return written;
    }
    bool open = true; // the last of written takes what follows
    auto take = [&](const std::string& piece) {
        for (const char c : piece)
        {
            if (IsBlankOrTab(c))
            {
                open = false;
                continue;
            }
            if (!open)
                written.emplace_back();
            written.back() += c;
            open = true;
        }
    };
    take(rest);
    for (size_t index = 1; index < arguments.size(); ++index)
    {
        if (!open)
            written.emplace_back();
        written.back() += ' ';
        open = true;
        take(arguments[index]);
    }
    return written;
}

bool IsDriveLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// A drive and its root, or a share or device path: the same folder from
// any current folder.
bool IsComplete(const char* path)
{
    return (IsDriveLetter(path[0]) && path[1] == ':' && IsSeparator(path[2])) ||
           (IsSeparator(path[0]) && IsSeparator(path[1]));
}

// Its final backslash dropped, unless it is a drive's root.
std::string ShownFolder(std::string folder)
{
    if (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != ':')
        folder.pop_back();
    return folder;
}

} // namespace

std::optional<StartArguments> ParseStartArguments(const std::vector<std::string>& arguments,
                                                  const FolderResolver& resolve)
{
    if (arguments.empty())
        return std::nullopt;
    const std::vector<std::string> written = ArgumentsAsWritten(arguments);
    if (written.size() > 2)
        return std::nullopt;
    for (const std::string& argument : written)
        if (IsBlank(argument.c_str()))
            return std::nullopt;
    StartArguments start{written[0], std::nullopt};
    CTextBuffer trimmed(start.folder.c_str());
    trimmed.Trim();
    if (!IsComplete(trimmed.Text()))
    {
        const std::string resolved = resolve(start.folder);
        if (!resolved.empty())
            start.folder = ShownFolder(resolved);
    }
    if (written.size() == 2)
        start.namePattern = written[1];
    return start;
}
