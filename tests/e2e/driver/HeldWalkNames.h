#pragma once
// The names through which a test holds and releases the walk host's "held"
// walk: an event that the host sets when its walk waits before a "hold"
// folder, and a semaphore that the test releases once per folder to go on.
#include <windows.h>

#include <string>

constexpr LONG kHeldWalkMostReleases = 1000;

inline std::string HeldWalkEventName(DWORD hostProcessId)
{
    return "SorvaneHeldWalk-" + std::to_string(hostProcessId);
}

inline std::string HeldWalkReleaseName(DWORD hostProcessId)
{
    return "SorvaneHeldWalkRelease-" + std::to_string(hostProcessId);
}
