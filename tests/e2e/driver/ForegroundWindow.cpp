#include "driver/ForegroundWindow.h"

#include "framework/system/UniqueHandle.h"
#include "support/DriverError.h"
#include "support/Wait.h"

CForegroundWindow::CForegroundWindow()
{
    const UniqueKernelHandle ready(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    m_thread = std::thread([this, event = ready.get()] { Run(event); });
    WaitForSingleObject(ready.get(), INFINITE);
    if (!m_window || !WaitUntil([this] { return GetForegroundWindow() == m_window; }, Milliseconds(5000)))
    {
        Stop();
        throw CDriverError("the driver's window did not come to the foreground");
    }
}

CForegroundWindow::~CForegroundWindow()
{
    Stop();
}

void CForegroundWindow::Stop()
{
    if (!m_thread.joinable())
        return;
    PostThreadMessageA(m_threadId, WM_QUIT, 0, 0);
    m_thread.join();
}

void CForegroundWindow::Run(HANDLE ready)
{
    m_threadId = GetCurrentThreadId();
    m_window = CreateWindowExA(0,
                               "STATIC",
                               "Another program",
                               WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               900,
                               40,
                               300,
                               200,
                               nullptr,
                               nullptr,
                               GetModuleHandleA(nullptr),
                               nullptr);
    if (m_window)
        SetForegroundWindow(m_window);
    SetEvent(ready);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    if (m_window)
        DestroyWindow(m_window);
}
