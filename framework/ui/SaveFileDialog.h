#pragma once
// The platform's Save As dialog.
#include <windows.h>

#include <optional>
#include <string>

struct SaveFileQuestion
{
    // Pairs of a description and its patterns, each ended in a NUL, the
    // whole ended in another ("CSV files (*.csv)\0*.csv\0").
    const wchar_t* filter;
    // Added to a name typed without one ("csv").
    const wchar_t* defaultExtension;
    // The name offered at first.
    const wchar_t* suggestedName;
};

// Asks the user for the name of a file to write, an existing one only after
// the dialog's question whether to replace it. The chosen full path in the
// process's code page; none when the user cancelled, or when the path has
// no exact form in that code page.
std::optional<std::string> AskFileToSave(HWND owner, const SaveFileQuestion& question);
