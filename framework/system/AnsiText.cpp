/*
 * Shortens narrow text and converts between it and UTF-16, with GetACP choosing between UTF-8
 * handling and that for other code pages. CopyWholeCharacters takes its cut from AnsiPrefixLength.
 * WideToAnsiExactly refuses what it cannot carry over, while AnsiToWide passes no flag to reject
 * invalid bytes.
 */
#include "framework/system/AnsiText.h"

#include <cstring>
#include <string>

#include "text/Utf8.h"

size_t AnsiPrefixLength(const char* text, size_t length, size_t maxBytes)
{
    if (GetACP() == CP_UTF8)
        return Utf8PrefixLength(text, length, maxBytes);
    return length < maxBytes ? length : maxBytes;
}

void CopyWholeCharacters(const char* text, char* buffer, int capacity)
{
    if (capacity <= 0)
        return;
    // One byte is held back for the NUL: a capacity of 8 keeps at most 7. The check above must
    // come first, as a negative capacity would become a huge size_t.
    const size_t kept = AnsiPrefixLength(text, std::strlen(text), static_cast<size_t>(capacity) - 1);
    std::memcpy(buffer, text, kept);
    buffer[kept] = '\0';
}

int WideToAnsiExactly(const wchar_t* text, int length, char* buffer, int capacity)
{
    if (capacity <= 0)
        return -1;
    // WideCharToMultiByte treats a length of 0 as an error, so empty text succeeds here.
    if (length == 0)
    {
        buffer[0] = '\0';
        return 0;
    }
    const UINT codePage = GetACP();
    int written = 0;
    if (codePage == CP_UTF8)
    {
        // Fails on a lone surrogate, which UTF-8 cannot carry.
        written =
            WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, buffer, capacity - 1, nullptr, nullptr);
    }
    else
    {
        // The call takes no used-default pointer for CP_UTF8, hence the separate branch.
        BOOL usedDefault = FALSE;
        written = WideCharToMultiByte(
            codePage, WC_NO_BEST_FIT_CHARS, text, length, buffer, capacity - 1, nullptr, &usedDefault);
        if (usedDefault)
            written = 0;
    }
    if (written <= 0)
        return -1;
    buffer[written] = '\0';
    return written;
}

std::wstring AnsiToWide(const char* text)
{
    // With -1 the size counts the NUL: "ab" gives 3, cut back to 2 below.
    const int size = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (size <= 0)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), size);
    wide.resize(static_cast<size_t>(size) - 1);
    return wide;
}
