#include "settings/win32/SettingsEncoding.h"

#include <windows.h>

namespace
{

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// The code page that narrow programs use on this machine without the UTF-8
// setting of their manifest; 0 when unknown. (Wine 8 refuses the same
// question by locale name, LOCALE_NAME_SYSTEM_DEFAULT.)
UINT LegacyAnsiCodePage()
{
    DWORD codePage = 0;
    if (!GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT,
                        LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&codePage),
                        sizeof codePage / sizeof(WCHAR)))
        return 0;
    return codePage;
}

std::wstring ToWide(UINT codePage, const std::string& text)
{
    const int size = static_cast<int>(text.size());
    const int wideSize = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    if (wideSize <= 0)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(wideSize), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), wideSize);
    return wide;
}

std::string FromWide(UINT codePage, const std::wstring& wide)
{
    const int wideSize = static_cast<int>(wide.size());
    const int size = WideCharToMultiByte(codePage, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return std::string();
    std::string text(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), wideSize, text.data(), size, nullptr, nullptr);
    return text;
}

void SwapByteOrder(std::wstring& wide)
{
    for (wchar_t& unit : wide)
        unit = static_cast<wchar_t>(((unit & 0xFF) << 8) | ((unit >> 8) & 0xFF));
}

class CLegacyTextDecoder : public ILegacyTextDecoder
{
public:
    explicit CLegacyTextDecoder(UINT codePage) : m_codePage(codePage) {}

    std::string Decode(const std::string& bytes) const override
    {
        std::string text = FromWide(CP_UTF8, ToWide(m_codePage, bytes));
        return text.empty() ? bytes : text;
    }

private:
    UINT m_codePage;
};

} // namespace

std::unique_ptr<ILegacyTextDecoder> MakeLegacyTextDecoder()
{
    if (GetACP() != CP_UTF8)
        return nullptr;
    const UINT legacy = LegacyAnsiCodePage();
    if (legacy == 0 || legacy == CP_UTF8)
        return nullptr;
    return std::make_unique<CLegacyTextDecoder>(legacy);
}

FileEncoding ToProcessCodePage(std::string& bytes)
{
    if (bytes.compare(0, 3, kUtf8Mark) == 0)
    {
        bytes.erase(0, 3);
        // Under UTF-8 the bytes stay as they are: a line of the legacy code
        // page is read as such later.
        if (GetACP() != CP_UTF8)
            bytes = FromWide(CP_ACP, ToWide(CP_UTF8, bytes));
        return FileEncoding::Utf8;
    }
    if (bytes.size() < 2)
        return FileEncoding::ProcessCodePage;
    FileEncoding encoding;
    if (bytes[0] == '\xFF' && bytes[1] == '\xFE')
        encoding = FileEncoding::Utf16LittleEndian;
    else if (bytes[0] == '\xFE' && bytes[1] == '\xFF')
        encoding = FileEncoding::Utf16BigEndian;
    else
        return FileEncoding::ProcessCodePage;
    std::wstring wide((bytes.size() - 2) / 2, L'\0');
    bytes.copy(reinterpret_cast<char*>(wide.data()), wide.size() * 2, 2);
    if (encoding == FileEncoding::Utf16BigEndian)
        SwapByteOrder(wide);
    bytes = FromWide(CP_ACP, wide);
    return encoding;
}

std::string FromProcessCodePage(const std::string& text, FileEncoding encoding)
{
    if (encoding == FileEncoding::ProcessCodePage)
        return text;
    if (encoding == FileEncoding::Utf8)
        return kUtf8Mark + (GetACP() == CP_UTF8 ? text : FromWide(CP_UTF8, ToWide(CP_ACP, text)));
    std::wstring wide = L"\xFEFF" + ToWide(CP_ACP, text);
    if (encoding == FileEncoding::Utf16BigEndian)
        SwapByteOrder(wide);
    return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
}
