#include "shell/win32/FolderPicker.h"

#include <windows.h>
#include <shlobj.h>

#include <cwchar>
#include <memory>

#include "framework/system/AnsiText.h"

namespace
{

// Room for any path of MAX_PATH UTF-16 units in UTF-8 (at most 3 bytes each).
constexpr int kWidePathBytes = 3 * MAX_PATH;

// Item lists from the folder dialog belong to the shell's allocator.
struct ShellFree
{
    void operator()(ITEMIDLIST* list) const
    {
        IMalloc* allocator = nullptr;
        if (SUCCEEDED(SHGetMalloc(&allocator)))
        {
            allocator->Free(list);
            allocator->Release();
        }
    }
};

// Called by the platform; nothing in it can throw.
int CALLBACK BrowseCallback(HWND window, UINT message, LPARAM, LPARAM data) noexcept
{
    if (message == BFFM_INITIALIZED)
        SendMessageA(window, BFFM_SETSELECTIONA, TRUE, data);
    return 0;
}

} // namespace

bool PickFolder(CTextBuffer& folder)
{
    char displayName[MAX_PATH] = "";
    BROWSEINFOA settings{};
    settings.pszDisplayName = displayName;
    settings.lpszTitle = "Select directory to begin file search.";
    settings.ulFlags = BIF_EDITBOX;
    if (folder.GetLength() > 0)
    {
        settings.lpfn = BrowseCallback;
        settings.lParam = reinterpret_cast<LPARAM>(folder.Text());
    }
    const std::unique_ptr<ITEMIDLIST, ShellFree> chosen(SHBrowseForFolderA(&settings));
    // A virtual folder (the computer itself, say) has no path to search from.
    // The path is fetched wide: the narrow call's MAX_PATH bytes may not hold
    // it whole in UTF-8, and a shortened path would name another folder.
    wchar_t widePath[MAX_PATH] = L"";
    if (!chosen || !SHGetPathFromIDListW(chosen.get(), widePath))
        return false;
    char path[kWidePathBytes];
    if (WideToAnsiExactly(widePath, static_cast<int>(wcslen(widePath)), path, sizeof path) < 0)
        return false;
    folder.Assign(path);
    return true;
}
