#include "framework/system/ExactPath.h"

#include <windows.h>

#include "framework/system/AnsiText.h"
#include "text/Path.h"

namespace
{

// GetFullPathNameW of path, of any length; empty on failure.
std::wstring FullPathName(const std::wstring& path)
{
    std::wstring full(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return std::wstring();
        if (length < full.size())
        {
            full.resize(length);
            return full;
        }
        full.resize(length);
    }
}

std::string NarrowExactly(const std::wstring& wide)
{
    // One UTF-16 unit takes at most three bytes in any code page.
    std::string narrow(wide.size() * 3 + 1, '\0');
    const int length =
        WideToAnsiExactly(wide.data(), static_cast<int>(wide.size()), narrow.data(), static_cast<int>(narrow.size()));
    if (length < 0)
        return std::string();
    narrow.resize(static_cast<size_t>(length));
    return narrow;
}

} // namespace

std::wstring ExactPath(const char* path)
{
    CTextBuffer verbatim;
    if (MakeVerbatimPath(path, verbatim))
        return AnsiToWide(verbatim.Text());
    const std::wstring wide = AnsiToWide(path);
    if (wide.empty())
        return std::wstring();
    const std::string resolved = NarrowExactly(FullPathName(wide));
    if (resolved.empty() || !MakeVerbatimPath(resolved.c_str(), verbatim))
        return std::wstring();
    return AnsiToWide(verbatim.Text());
}

std::string ResolveTypedFolder(const char* typed)
{
    CTextBuffer folder(typed);
    folder.Trim();
    // Resolved as the folder's own entries are reached, "folder\*": "C:"
    // is the root of C:, a last name keeps its trailing dots.
    if (folder.GetLength() == 0)
        folder.Assign(".");
    AppendPathName(folder, "");
    // The prefixed form is the user's way to name a folder exactly; Wine
    // would still drop its final dots.
    if (TextStartsWith(folder.Text(), "\\\\?\\"))
        return folder.Text();
    const std::wstring wide = AnsiToWide(folder.Text());
    if (wide.empty())
        return std::string();
    return NarrowExactly(FullPathName(wide));
}
