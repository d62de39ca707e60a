#include "driver/ClipboardText.h"

#include "support/DriverError.h"
#include "support/Wait.h"

#include <windows.h>

#include <cstring>

namespace
{
// Another program may hold the clipboard open for a moment.
bool OpenClipboardSoon()
{
    return WaitUntil([] { return OpenClipboard(nullptr) != FALSE; }, Milliseconds(5000), Milliseconds(20));
}
} // namespace

std::optional<std::string> ClipboardText()
{
    if (!OpenClipboardSoon())
        return std::nullopt;
    std::optional<std::string> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
    {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data)))
        {
            const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
            std::string utf8(size > 0 ? static_cast<size_t>(size) : 1, '\0');
            WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
            utf8.resize(utf8.size() - 1);
            text = utf8;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SetClipboardText(const std::string& text)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, static_cast<size_t>(length) * sizeof(wchar_t));
    if (!memory)
        throw CDriverError("GlobalAlloc failed");
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, static_cast<wchar_t*>(GlobalLock(memory)), length);
    GlobalUnlock(memory);
    if (!OpenClipboardSoon())
    {
        GlobalFree(memory);
        throw CDriverError("the clipboard cannot be opened");
    }
    EmptyClipboard();
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!set)
    {
        GlobalFree(memory);
        throw CDriverError("SetClipboardData failed");
    }
}
