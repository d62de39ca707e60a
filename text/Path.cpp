#include "text/Path.h"

#include <utility>

void AppendPathName(std::string& path, const char* name)
{
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    path += name;
}

void AppendPathName(CTextBuffer& path, const char* name)
{
    std::string joined(path.Text());
    AppendPathName(joined, name);
    path.Assign(joined.c_str());
}

CTextBuffer JoinPath(const char* base, const char* name)
{
    CTextBuffer path(base);
    path.Trim();
    AppendPathName(path, name);
    return path;
}

namespace
{

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// A "/" or a "." or ".." part is something the platform's resolution would
// change; a name found on disk never is one.
bool HasPartsToResolve(const char* path)
{
    for (const char* part = path; *part != '\0';)
    {
        const char* end = part;
        while (*end != '\0' && !IsSeparator(*end))
            ++end;
        const long length = end - part;
        if (*end == '/' || (length == 1 && part[0] == '.') || (length == 2 && part[0] == '.' && part[1] == '.'))
            return true;
        part = *end == '\0' ? end : end + 1;
    }
    return false;
}

bool IsDriveLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool MakeVerbatimPath(const char* path, CTextBuffer& verbatim)
{
    if (TextStartsWith(path, "\\\\?\\") || TextStartsWith(path, "\\\\.\\"))
    {
        verbatim.Assign(path);
        return true;
    }
    if (HasPartsToResolve(path))
        return false;
    if (IsDriveLetter(path[0]) && path[1] == ':' && path[2] == '\\')
    {
        CTextBuffer result("\\\\?\\");
        result.Append(path);
        verbatim = std::move(result);
        return true;
    }
    // A share: two backslashes, a server name and more.
    if (path[0] == '\\' && path[1] == '\\' && path[2] != '\0' && path[2] != '\\')
    {
        CTextBuffer result("\\\\?\\UNC\\");
        result.Append(path + 2);
        verbatim = std::move(result);
        return true;
    }
    return false;
}
