#pragma once
// How many handles another process holds, to show that it leaks none.
#include <windows.h>

// The handle count of process (a handle with query rights): from
// GetProcessHandleCount, or where that reports none (Wine answers 0), from
// the system's handle table. -1 when neither tells.
long HandleCountOf(HANDLE process);
