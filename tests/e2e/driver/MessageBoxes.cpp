#include "driver/MessageBoxes.h"

namespace
{
const char kCaption[] = "Sorvane"; // the executable's name
} // namespace

HWND WaitForMessageBox(const CSorvaneSession& session, Milliseconds timeout)
{
    // The main dialog has the same caption, and statics with id 0xFFFF too.
    HWND box = nullptr;
    WaitUntil(
        [&] {
            box = FindMessageBox(session.Process().Id(), kCaption, session.Dialog().Window());
            return box != nullptr;
        },
        timeout);
    return box;
}
