#include "support/MessageBoxes.h"

#include "support/DriverError.h"

namespace
{
constexpr int kTextId = 0xFFFF;

struct Search
{
    DWORD pid;
    const std::string& caption;
    HWND except;
    HWND found;
};

BOOL CALLBACK VisitTopWindow(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<Search*>(context);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    char windowClass[16] = "";
    GetClassNameA(window, windowClass, sizeof windowClass);
    // The caption is read last: for a window of this process that sends a
    // message to its thread, which may be the one waiting for us.
    if (pid != search.pid || window == search.except || std::string(windowClass) != "#32770" ||
        !IsWindowVisible(window) || GetDlgItem(window, kTextId) == nullptr)
        return TRUE;
    char caption[256] = "";
    GetWindowTextA(window, caption, sizeof caption);
    if (search.caption != caption)
        return TRUE;
    search.found = window;
    return FALSE;
}
} // namespace

HWND FindMessageBox(DWORD pid, const std::string& caption, HWND except)
{
    Search search{pid, caption, except, nullptr};
    EnumWindows(VisitTopWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string MessageBoxText(HWND box)
{
    HWND text = GetDlgItem(box, kTextId);
    if (!text)
        throw CDriverError("the message box has no text");
    char buffer[4096] = "";
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(
            text, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 5000, &copied))
        throw CDriverError("the message box does not answer");
    return std::string(buffer, copied);
}

bool HasButton(HWND box, int button)
{
    return GetDlgItem(box, button) != nullptr;
}

void AnswerMessageBox(HWND box, int button)
{
    HWND item = GetDlgItem(box, button);
    if (!item)
        throw CDriverError("the message box has no button " + std::to_string(button));
    PostMessageA(item, BM_CLICK, 0, 0);
    if (!WaitUntil([box] { return !IsWindow(box); }, Milliseconds(10000)))
        throw CDriverError("the message box stayed open after a click on button " + std::to_string(button));
}
