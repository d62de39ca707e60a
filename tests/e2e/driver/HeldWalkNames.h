#pragma once
// The names through which a test holds and releases the walk host's "held"
// walk and actions: an event that the host sets when its walk waits (before
// a folder named "hold...", or after the last name of a folder named "listed
// hold...") or an action does (reading a file named "hold..." past its first
// MiB, or deleting it), and a semaphore that the test releases once per hold
// to go on.
#include <windows.h>

#include <string>

constexpr LONG kHeldWalkMostReleases = 1000;

// Folder names: the walk holds before opening a folder whose name begins with
// the first, and after reading every name of one whose name begins with the
// second (it is still inside that folder's listing then).
constexpr char kHoldBeforeOpening[] = "hold";
constexpr char kHoldAfterListing[] = "listed hold";
// Actions hold before each read past the first MiB of a file whose name
// begins with this, and before deleting it.
constexpr char kHoldWhileActing[] = "hold";

inline std::string HeldWalkEventName(DWORD hostProcessId)
{
    return "SorvaneHeldWalk-" + std::to_string(hostProcessId);
}

inline std::string HeldWalkReleaseName(DWORD hostProcessId)
{
    return "SorvaneHeldWalkRelease-" + std::to_string(hostProcessId);
}
