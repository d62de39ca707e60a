#pragma once
// Waiting on another process: poll a condition instead of sleeping a fixed time.
#include <chrono>
#include <functional>

using Milliseconds = std::chrono::milliseconds;

// Polls condition every poll until it holds (true) or timeout has passed
// (false). The condition is checked once more at the deadline.
bool WaitUntil(const std::function<bool()>& condition, Milliseconds timeout, Milliseconds poll = Milliseconds(25));

class CStopwatch
{
public:
    CStopwatch() : m_start(std::chrono::steady_clock::now()) {}
    Milliseconds Elapsed() const
    {
        return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - m_start);
    }

private:
    std::chrono::steady_clock::time_point m_start;
};
