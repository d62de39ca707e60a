#include "driver/MouseDrag.h"

#include "support/DriverError.h"

namespace
{
void SendMouse(POINT point, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute positions run from 0 to 65535 across the primary screen.
    input.mi.dx = MulDiv(point.x, 65536, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = MulDiv(point.y, 65536, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags;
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
