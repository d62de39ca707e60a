#include "text/Path.h"

void AppendPathName(CTextBuffer& path, const char* name)
{
    const int length = path.GetLength();
    if (length > 0 && path.Text()[length - 1] != '\\')
        path.Append("\\");
    path.Append(name);
}

CTextBuffer JoinPath(const char* base, const char* name)
{
    CTextBuffer path(base);
    path.Trim();
    AppendPathName(path, name);
    return path;
}
