#include "driver/MessageBoxes.h"

#include "driver/DialogDriver.h"
#include "driver/DriverError.h"
#include "driver/TopWindows.h"

namespace
{
constexpr int kTextId = 0xFFFF;
const char kCaption[] = "Sorvane"; // the executable's name
} // namespace

HWND WaitForMessageBox(const CSorvaneSession& session, Milliseconds timeout)
{
    // The main dialog has the same caption, and statics with id 0xFFFF too.
    HWND box = nullptr;
    WaitUntil(
        [&] {
            for (HWND window : FindTopLevelWindows(session.Process().Id(), "#32770", kCaption))
            {
                if (window != session.Dialog().Window() && IsWindowVisible(window) && GetDlgItem(window, kTextId))
                {
                    box = window;
                    return true;
                }
            }
            return false;
        },
        timeout);
    return box;
}

std::string MessageBoxText(HWND box)
{
    HWND text = GetDlgItem(box, kTextId);
    if (!text)
        throw CDriverError("the message box has no text");
    return WindowTextOf(text);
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
