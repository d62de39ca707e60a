#pragma once
// What the platform says for an error code, as a message shows it.
#include <windows.h>

#include <cstring>
#include <string>

// The platform's own text for error, without its line end.
inline std::string PlatformText(DWORD error)
{
    char text[512] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, sizeof text,
                   nullptr);
    return std::string(text, std::strcspn(text, "\r\n"));
}
