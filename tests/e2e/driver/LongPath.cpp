#include "driver/LongPath.h"

#include "driver/DriverError.h"
#include "framework/UniqueHandle.h"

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
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), narrow.data(), size, nullptr,
                        nullptr);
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
    const UniqueFileHandle file(CreateFileW(VerbatimPath(absolutePath).c_str(), GENERIC_WRITE, 0, nullptr,
                                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size())
        throw CDriverError("cannot write " + absolutePath + " (error " + std::to_string(GetLastError()) + ")");
}

namespace
{
void RemoveWideTree(const std::wstring& folder)
{
    {
        WIN32_FIND_DATAW entry;
        const UniqueFindHandle find(FindFirstFileW((folder + L"\\*").c_str(), &entry));
        for (bool more = bool(find); more; more = FindNextFileW(find.get(), &entry))
        {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveWideTree(path);
            else
                DeleteFileW(path.c_str());
        }
    }
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(folder.c_str());
}
} // namespace

void RemoveTreeVerbatim(const std::string& absolutePath)
{
    RemoveWideTree(VerbatimPath(absolutePath));
}
