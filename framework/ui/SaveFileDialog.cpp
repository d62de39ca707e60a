/*
 * Runs the dialog on wide text and converts the chosen path to the code page, giving up rather
 * than returning an altered name.
 */
#include "framework/ui/SaveFileDialog.h"

#include <commdlg.h>

#include <cwchar>

#include "framework/system/AnsiText.h"

std::optional<std::string> AskFileToSave(HWND owner, const SaveFileQuestion& question)
{
    // The longest path the wide file calls take.
    constexpr DWORD kPathCapacity = 32768;
    std::wstring path(kPathCapacity, L'\0');
    // Copying one less than the capacity keeps the last character NUL, even when the suggested
    // name is too long.
    std::wcsncpy(path.data(), question.suggestedName, kPathCapacity - 1);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = question.filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kPathCapacity;
    dialog.lpstrDefExt = question.defaultExtension;
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    if (!GetSaveFileNameW(&dialog))
        return std::nullopt;
    const int length = static_cast<int>(std::wcslen(path.c_str()));
    // Three bytes for each wide unit cover UTF-8, where a surrogate pair takes four bytes for two
    // units; one more leaves room for a NUL.
    std::string narrow(static_cast<size_t>(length) * 3 + 1, '\0');
    const int bytes = WideToAnsiExactly(path.c_str(), length, narrow.data(), static_cast<int>(narrow.size()));
    if (bytes < 0)
        return std::nullopt;
    narrow.resize(static_cast<size_t>(bytes));
    return narrow;
}
