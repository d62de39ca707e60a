#pragma once
// A top-level window of the test driver that takes the foreground from the
// program under test, as another program does when the user turns to it. It
// lives on a thread of its own that answers its messages, so that the
// program's activation messages to it never wait for the test.
#include <windows.h>

#include <thread>

class CForegroundWindow
{
public:
    // Throws CDriverError when the window cannot be made the foreground one.
    CForegroundWindow();
    ~CForegroundWindow();
    CForegroundWindow(const CForegroundWindow&) = delete;
    CForegroundWindow& operator=(const CForegroundWindow&) = delete;

    HWND Window() const { return m_window; }

private:
    void Run(HANDLE ready);
    void Stop();

    HWND m_window = nullptr;
    DWORD m_threadId = 0;
    std::thread m_thread;
};
