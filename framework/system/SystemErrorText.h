#pragma once
// The platform's own words for an error code, for messages to the user.
#include <windows.h>

#include <string>

// The system's message for error (GetLastError), without its line end;
// "Error N." when the system has none.
std::string SystemErrorText(DWORD error);
