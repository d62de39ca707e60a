// Text on the clipboard as other programs paste it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <optional>
#include <string>
#include <thread>

#include "framework/system/UniqueHandle.h"
#include "framework/ui/Clipboard.h"

namespace
{

class CClipboardOwnerWindow
{
public:
    CClipboardOwnerWindow()
        : m_window(CreateWindowExW(0, L"STATIC", L"Clipboard owner", 0, 0, 0, 10, 10, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr))
    {
    }
    ~CClipboardOwnerWindow() { DestroyWindow(m_window); }
    CClipboardOwnerWindow(const CClipboardOwnerWindow&) = delete;
    CClipboardOwnerWindow& operator=(const CClipboardOwnerWindow&) = delete;

    HWND get() const { return m_window; }

private:
    HWND m_window;
};

// The clipboard's data in format as bytes, or nothing when it has none.
std::optional<std::string> ClipboardBytes(UINT format)
{
    if (!OpenClipboard(nullptr))
        return std::nullopt;
    std::optional<std::string> bytes;
    if (HANDLE data = GetClipboardData(format))
    {
        const auto* start = static_cast<const char*>(GlobalLock(data));
        bytes = std::string(start, GlobalSize(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return bytes;
}

std::wstring ClipboardUnicodeText()
{
    const std::string bytes = ClipboardBytes(CF_UNICODETEXT).value_or("");
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)).c_str();
}

TEST(PutTextOnClipboard, UnicodeTextWithAnsiFromThePlatform)
{
    const CClipboardOwnerWindow owner;
    // UTF-8, this program's code page as Sorvane's.
    ASSERT_TRUE(
        PutTextOnClipboard(owner.get(), "C:\\a\\caf\xC3\xA9.txt\r\nD:\\\xD0\xB4\xD0\xB0\\\xF0\x9F\x98\x80.txt"));
    const std::wstring expected = L"C:\\a\\caf\u00E9.txt\r\nD:\\\u0434\u0430\\\U0001F600.txt";
    EXPECT_EQ(ClipboardUnicodeText(), expected);

    // ANSI text is the platform's conversion, in the code page of the
    // clipboard's locale: Sorvane puts none of its own.
    const std::optional<std::string> localeBytes = ClipboardBytes(CF_LOCALE);
    ASSERT_TRUE(localeBytes && localeBytes->size() >= sizeof(LCID));
    wchar_t codePageText[8] = L"";
    ASSERT_GT(GetLocaleInfoW(
                  *reinterpret_cast<const LCID*>(localeBytes->data()), LOCALE_IDEFAULTANSICODEPAGE, codePageText, 8),
              0);
    const UINT codePage = static_cast<UINT>(std::wcstoul(codePageText, nullptr, 10));
    std::string ansi(4 * expected.size() + 1, '\0');
    ansi.resize(static_cast<size_t>(WideCharToMultiByte(
        codePage, 0, expected.c_str(), -1, ansi.data(), static_cast<int>(ansi.size()), nullptr, nullptr)));
    const std::optional<std::string> ansiBytes = ClipboardBytes(CF_TEXT);
    ASSERT_TRUE(ansiBytes);
    EXPECT_EQ(std::string(ansiBytes->c_str()), std::string(ansi.c_str()));
}

TEST(PutTextOnClipboard, RefusedTextLeavesTheClipboardAsItWas)
{
    const CClipboardOwnerWindow owner;
    ASSERT_TRUE(PutTextOnClipboard(owner.get(), "before"));

    // A byte that is no UTF-8 would stand for another name.
    EXPECT_FALSE(PutTextOnClipboard(owner.get(), "C:\\\xFF.txt"));
    EXPECT_EQ(ClipboardUnicodeText(), L"before");

    // Another program keeps the clipboard open until after the call.
    const UniqueKernelHandle opened(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    const UniqueKernelHandle release(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    std::thread holder([&] {
        const CClipboardOwnerWindow other;
        if (OpenClipboard(other.get()))
        {
            SetEvent(opened.get());
            WaitForSingleObject(release.get(), INFINITE);
            CloseClipboard();
        }
        SetEvent(opened.get());
    });
    WaitForSingleObject(opened.get(), INFINITE);
    EXPECT_FALSE(PutTextOnClipboard(owner.get(), "after"));
    SetEvent(release.get());
    holder.join();
    EXPECT_EQ(ClipboardUnicodeText(), L"before");
}

} // namespace
