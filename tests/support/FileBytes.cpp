/*
 * Writes, reads, finds and deletes files through the Win32 calls directly, so bytes pass without
 * any newline translation. A failed write or delete throws, while a file that cannot be opened for
 * reading is an ordinary answer.
 */
#include "support/FileBytes.h"

#include "framework/system/UniqueHandle.h"
#include "support/DriverError.h"

#include <windows.h>

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    const UniqueKernelHandle file(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    // A short write counts as a failure too, so a fixture is not left cut off unnoticed.
    if (!file || !WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size())
        throw CDriverError("cannot write " + path);
}

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    // Shared every way, so that reading never disturbs the program under test.
    const UniqueKernelHandle file(CreateFileA(path.c_str(),
                                              GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                              nullptr,
                                              OPEN_EXISTING,
                                              FILE_ATTRIBUTE_NORMAL,
                                              nullptr));
    if (!file)
        return std::nullopt;
    std::string bytes;
    char chunk[65536];
    DWORD read = 0;
    // At the end of the file ReadFile succeeds with 0 bytes, which ends the loop.
    while (ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    // An empty file gives an empty string, not nullopt.
    return bytes;
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void DeleteFileIfThere(const std::string& path)
{
    // DeleteFileA refuses read-only files. The result is ignored because a missing file fails here
    // as well.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileA(path.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND)
        throw CDriverError("cannot delete " + path);
}
