#include "settings/win32/SettingsFile.h"

#include <windows.h>

#include "framework/system/AnsiText.h"
#include "framework/system/ExactPath.h"
#include "framework/system/UniqueHandle.h"
#include "settings/win32/SettingsEncoding.h"
#include "settings/win32/WholeFileWrite.h"

namespace
{

// Far beyond any settings file; a larger one is not read into memory.
constexpr LONGLONG kLargestRead = 64 << 20;

enum class ReadOutcome
{
    Read,
    Missing,
    Failed,
};

ReadOutcome ReadWholeFile(const char* path, std::string& bytes)
{
    // Shared as the profile calls share it: another program may hold it open.
    const UniqueKernelHandle file(CreateFileW(ExactPath(path).c_str(),
                                              GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                              nullptr,
                                              OPEN_EXISTING,
                                              FILE_ATTRIBUTE_NORMAL,
                                              nullptr));
    if (!file)
        return GetLastError() == ERROR_FILE_NOT_FOUND ? ReadOutcome::Missing : ReadOutcome::Failed;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > kLargestRead)
        return ReadOutcome::Failed;
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    if (!bytes.empty() &&
        (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size()))
        return ReadOutcome::Failed;
    return ReadOutcome::Read;
}

} // namespace

SettingsMap LoadSettingsFile(const char* path, const std::vector<SettingsKey>& keys)
{
    std::string bytes;
    if (ReadWholeFile(path, bytes) != ReadOutcome::Read)
        bytes.clear();
    ToProcessCodePage(bytes);
    const std::unique_ptr<ILegacyTextDecoder> legacy = MakeLegacyTextDecoder();
    std::vector<std::string> names;
    for (const SettingsKey& key : keys)
        names.push_back(key.name);
    SettingsMap values = ReadSettingsValues(CIniText(bytes), names, legacy.get());
    for (const SettingsKey& key : keys)
    {
        std::string& value = values[key.name];
        std::string cut(static_cast<size_t>(key.capacity), '\0');
        CopyWholeCharacters(value.c_str(), cut.data(), static_cast<int>(cut.size()));
        value = cut.c_str();
    }
    return values;
}

bool SaveSettingsFile(const char* path, const SettingsEntries& entries)
{
    std::string bytes;
    // A file that is there but cannot be read is never written over.
    if (ReadWholeFile(path, bytes) == ReadOutcome::Failed)
        return false;
    const FileEncoding encoding = ToProcessCodePage(bytes);
    const std::optional<std::string> written = WriteSettingsValues(CIniText(bytes), entries);
    if (!written)
        return true;
    return WriteWholeFile(path, FromProcessCodePage(*written, encoding));
}
