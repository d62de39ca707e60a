#pragma once
// Completion of an edit field as the platform's own path fields complete:
// the shell's drop-down of suggestions (IAutoComplete2) under the field, fed
// by texts that the dialog gives and, for a folder field, by the folders of
// the file system in the folder typed so far.
#include <windows.h>
#include <shldisp.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/system/ComObject.h"

enum class CompletedFrom
{
    Texts,
    TextsAndFolders,
};

class CEditCompletion
{
public:
    CEditCompletion() = default;
    ~CEditCompletion();
    CEditCompletion(const CEditCompletion&) = delete;
    CEditCompletion& operator=(const CEditCompletion&) = delete;

    // Completes edit for the life of the window. False when the platform
    // offers no completion: the field then works without it.
    bool Attach(HWND edit, CompletedFrom from);
    // The texts offered from now on (in the process's code page); the
    // suggestions are those that begin with what is typed.
    void SetTexts(const std::vector<std::string>& texts);
    // The drop-down of suggestions is open under the field.
    bool IsDroppedDown() const;

    struct Offered;

private:
    bool m_apartment = false;
    std::shared_ptr<Offered> m_offered;
    UniqueComPtr<IAutoComplete2> m_autoComplete;
};
