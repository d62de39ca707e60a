#include "support/LongPath.h"

#include "framework/system/UniqueHandle.h"
#include "support/DriverError.h"

#include <windows.h>

std::wstring WideText(const std::string& narrow)
{
    if (narrow.empty())
        return {};
    const int size = MultiByteToWideChar(CP_ACP, 0, narrow.data(), static_cast<int>(narrow.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, narrow.data(), static_cast<int>(narrow.size()), wide.data(), size);
    return wide;
}

std::string NarrowText(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

std::wstring VerbatimPath(const std::string& absolutePath)
{
    return L"\\\\?\\" + WideText(absolutePath);
}

void CreateFolderVerbatim(const std::string& absolutePath)
{
    if (!CreateDirectoryW(VerbatimPath(absolutePath).c_str(), nullptr))
        throw CDriverError("cannot create folder " + absolutePath + " (error " + std::to_string(GetLastError()) + ")");
}

void WriteFileVerbatim(const std::string& absolutePath, const std::string& bytes)
{
    const UniqueKernelHandle file(CreateFileW(
        VerbatimPath(absolutePath).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size())
        throw CDriverError("cannot write " + absolutePath + " (error " + std::to_string(GetLastError()) + ")");
}

bool ExistsVerbatim(const std::string& absolutePath)
{
    return GetFileAttributesW(VerbatimPath(absolutePath).c_str()) != INVALID_FILE_ATTRIBUTES;
}
