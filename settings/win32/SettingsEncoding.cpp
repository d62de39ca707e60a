#include "settings/win32/SettingsEncoding.h"

#include <windows.h>

#include <string>

#include "framework/UniqueHandle.h"
#include "text/Utf8.h"

namespace {

// A settings file is a few hundred bytes; anything this large is left alone.
constexpr DWORD kLargestConverted = 1 << 20;

// The code page that narrow programs use on this machine without the UTF-8
// setting of their manifest; 0 when unknown. (Wine 8 refuses the same
// question by locale name, LOCALE_NAME_SYSTEM_DEFAULT.)
UINT LegacyAnsiCodePage()
{
    DWORD codePage = 0;
    if (!GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(WCHAR)))
        return 0;
    return codePage;
}

bool ReadWholeFile(const char* path, std::string& bytes)
{
    const UniqueKernelHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > kLargestConverted)
        return false;
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    return bytes.empty() ||
           (ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
            read == bytes.size());
}

bool IsUtf16(const std::string& bytes)
{
    return bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

bool ConvertToUtf8(const std::string& bytes, UINT codePage, std::string& utf8)
{
    const int size = static_cast<int>(bytes.size());
    const int wideSize = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    if (wideSize <= 0)
        return false;
    std::wstring wide(static_cast<size_t>(wideSize), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), wideSize);
    const int utf8Size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
    if (utf8Size <= 0)
        return false;
    utf8.resize(static_cast<size_t>(utf8Size));
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, utf8.data(), utf8Size, nullptr, nullptr);
    return true;
}

// Written beside the file and moved over it, so that a failed write leaves
// the old file whole.
bool ReplaceFileBytes(const char* path, const std::string& bytes)
{
    const std::string temporary = std::string(path) + ".new";
    {
        const UniqueKernelHandle file(CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                                FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD written = 0;
        if (!file || !WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written != bytes.size())
        {
            DeleteFileA(temporary.c_str());
            return false;
        }
    }
    if (MoveFileExA(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileA(temporary.c_str());
    return false;
}

} // namespace

void ConvertLegacySettingsFile(const char* path)
{
    if (GetACP() != CP_UTF8)
        return;
    const UINT legacy = LegacyAnsiCodePage();
    if (legacy == 0 || legacy == CP_UTF8)
        return;
    std::string bytes;
    if (!ReadWholeFile(path, bytes) || IsUtf16(bytes) || IsValidUtf8(bytes.data(), bytes.size()))
        return;
    std::string utf8;
    if (ConvertToUtf8(bytes, legacy, utf8))
        ReplaceFileBytes(path, utf8);
}
