/*
 * Finds windows by letting the system enumerate them into a vector through callbacks, then
 * filtering by process, class and caption or by parent. WaitForDialogWindow repeats the top-level
 * search until a visible match turns up or the time is over.
 */
#include "driver/TopWindows.h"

#include "driver/DialogDriver.h"

namespace
{
std::string ClassName(HWND window)
{
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

// The caption of a top-level window is kept by the system: reading it needs
// no answer from the other process.
std::string Caption(HWND window)
{
    char caption[1024] = "";
    GetWindowTextA(window, caption, sizeof caption);
    return caption;
}

// Carries the filter into the callback and the matches out. The strings are references, which is
// enough because EnumWindows returns only after its last callback.
struct Search
{
    DWORD pid;
    const std::string& className;
    const std::string& caption;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectMatching(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<Search*>(context);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == search.pid && ClassName(window) == search.className && Caption(window) == search.caption)
        search.found.push_back(window);
    // FALSE would end the enumeration at this window; all matches are wanted.
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM context)
{
    auto& children = *reinterpret_cast<std::vector<HWND>*>(context);
    children.push_back(window);
    return TRUE;
}
} // namespace

std::vector<HWND> FindTopLevelWindows(DWORD pid, const std::string& className, const std::string& caption)
{
    Search search{pid, className, caption, {}};
    EnumWindows(CollectMatching, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForDialogWindow(DWORD pid, const std::string& caption, Milliseconds timeout, HWND except)
{
    HWND dialog = nullptr;
    WaitUntil(
        [&] {
            // Each poll enumerates afresh, so a window created after the wait began is found. A
            // dialog can exist before it is shown, hence the visibility test.
            for (HWND window : FindTopLevelWindows(pid, "#32770", caption))
            {
                if (window != except && IsWindowVisible(window))
                {
                    dialog = window;
                    return true;
                }
            }
            return false;
        },
        timeout);
    return dialog;
}

std::vector<ChildWindow> ChildWindows(HWND parent)
{
    std::vector<HWND> windows;
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&windows));
    std::vector<ChildWindow> children;
    for (HWND window : windows)
    {
        // EnumChildWindows also reports the children of children; only direct ones are kept.
        if (GetParent(window) == parent)
            children.push_back({window, GetDlgCtrlID(window), ClassName(window), WindowTextOf(window)});
    }
    return children;
}
