#include "shell/FolderPicker.h"

#include <shlobj.h>

#include <memory>

namespace
{

constexpr int kStartFolderEdit = 1001;
constexpr int kEditTextBufferSize = 1023;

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

int CALLBACK BrowseCallback(HWND window, UINT message, LPARAM, LPARAM data)
{
    if (message == BFFM_INITIALIZED)
        SendMessageA(window, BFFM_SETSELECTIONA, TRUE, data);
    return 0;
}

} // namespace

int PickFolder(CTextBuffer& folder)
{
    char path[MAX_PATH] = "";
    BROWSEINFOA settings{};
    settings.pszDisplayName = path;
    settings.lpszTitle = "Select directory to begin file search.";
    settings.ulFlags = BIF_EDITBOX;
    if (folder.GetLength() > 0)
    {
        settings.lpfn = BrowseCallback;
        settings.lParam = reinterpret_cast<LPARAM>(folder.Text());
    }
    const std::unique_ptr<ITEMIDLIST, ShellFree> chosen(SHBrowseForFolderA(&settings));
    // A virtual folder (the computer itself, say) has no path to search from.
    if (!chosen || !SHGetPathFromIDListA(chosen.get(), path))
        return 0;
    folder.Assign(path);
    return 1;
}

void BrowseForStartFolder(HWND dialog)
{
    HWND edit = GetDlgItem(dialog, kStartFolderEdit);
    CTextBuffer folder;
    if (edit != nullptr)
    {
        char text[kEditTextBufferSize] = "";
        GetWindowTextA(edit, text, kEditTextBufferSize);
        folder.Assign(text);
    }
    if (PickFolder(folder) == 1 && edit != nullptr && folder.HasArray())
        SetWindowTextA(edit, folder.Text());
}
