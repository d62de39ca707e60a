#pragma once
// The programs that a process has started: a test that expects a program to
// start nothing waits until whatever it did start has ended (and so has
// recorded itself), instead of for a while.
#include "support/Wait.h"

#include <windows.h>

// True once no process started by parentId, or by one of those, still runs;
// false after timeout.
bool WaitForStartedProgramsToEnd(DWORD parentId, Milliseconds timeout = Milliseconds(30000));
