#pragma once
// Finding the windows that a program under test shows: its dialogs, message
// boxes and About box are top-level windows of its process.
#include "support/Wait.h"

#include <windows.h>

#include <string>
#include <vector>

// Top-level windows of process pid with that window class and caption.
std::vector<HWND> FindTopLevelWindows(DWORD pid, const std::string& className, const std::string& caption);

// The first dialog (class "#32770") of pid captioned caption other than
// except, once it is visible; nullptr when none appears within timeout.
HWND WaitForDialogWindow(DWORD pid, const std::string& caption, Milliseconds timeout, HWND except = nullptr);

struct ChildWindow
{
    HWND window;
    int id;
    std::string className;
    std::string text; // from WM_GETTEXT
};

// The child windows of parent in their order (also the tab order of a dialog).
std::vector<ChildWindow> ChildWindows(HWND parent);
