/*
 * Measures the text with one strict conversion, then converts it into a string of that size.
 */
#include "framework/system/WideText.h"

#include <windows.h>

bool AnsiToWideExactly(const std::string& text, std::wstring& wide)
{
    wide.clear();
    // MultiByteToWideChar fails on a length of 0, so empty text succeeds here.
    if (text.empty())
        return true;
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (size <= 0)
        return false;
    wide.resize(static_cast<size_t>(size));
    return MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(), size) == size;
}
