#include "support/Wait.h"

#include <windows.h>

bool WaitUntil(const std::function<bool()>& condition, Milliseconds timeout, Milliseconds poll)
{
    const CStopwatch watch;
    while (watch.Elapsed() < timeout)
    {
        if (condition())
            return true;
        Sleep(static_cast<DWORD>(poll.count()));
    }
    return condition();
}
