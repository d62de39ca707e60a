#include "driver/MouseDrag.h"

#include "driver/InputEvents.h"
#include "support/DriverError.h"

namespace
{
void SendMouse(POINT point, DWORD flags)
{
    INPUT input = MouseInput(point, MOUSEEVENTF_MOVE | flags);
    if (SendInput(1, &input, sizeof input) != 1)
        throw CDriverError("SendInput failed");
}
} // namespace

void PressMouse(POINT point)
{
    SendMouse(point, 0);
    SendMouse(point, MOUSEEVENTF_LEFTDOWN);
}

void MoveMouse(POINT from, POINT to, int steps)
{
    for (int step = 1; step <= steps; ++step)
        SendMouse({from.x + MulDiv(to.x - from.x, step, steps), from.y + MulDiv(to.y - from.y, step, steps)}, 0);
}

void ReleaseMouse(POINT point)
{
    SendMouse(point, MOUSEEVENTF_LEFTUP);
}

HWND CaptureWindowOf(DWORD threadId)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(threadId, &info) ? info.hwndCapture : nullptr;
}
