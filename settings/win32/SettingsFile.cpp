#include "settings/win32/SettingsFile.h"

#include <windows.h>

#include "framework/AnsiText.h"
#include "framework/Control.h"
#include "framework/ExactPath.h"
#include "framework/UniqueHandle.h"
#include "settings/SettingsValues.h"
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
    const UniqueKernelHandle file(CreateFileW(ExactPath(path).c_str(), GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return GetLastError() == ERROR_FILE_NOT_FOUND ? ReadOutcome::Missing : ReadOutcome::Failed;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > kLargestRead)
        return ReadOutcome::Failed;
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    if (!bytes.empty() && (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
                           read != bytes.size()))
        return ReadOutcome::Failed;
    return ReadOutcome::Read;
}

int ReadCapacity(const std::string& key)
{
    return key == kUseBeforeKey || key == kUseAfterKey ? kOptionBufferSize : kControlTextCapacity;
}

// Replaces the file at path with what change makes of its text, in the
// file's own encoding; nothing is written when change makes nothing. A file
// that is there but cannot be read is never written over.
template <typename Change>
bool RewriteFile(const char* path, const Change& change)
{
    std::string bytes;
    if (ReadWholeFile(path, bytes) == ReadOutcome::Failed)
        return false;
    const FileEncoding encoding = ToProcessCodePage(bytes);
    const std::optional<std::string> written = change(CIniText(bytes));
    if (!written)
        return true;
    return WriteWholeFile(path, FromProcessCodePage(*written, encoding));
}

} // namespace

SettingsMap LoadSettingsFile(const char* path)
{
    std::string bytes;
    if (ReadWholeFile(path, bytes) != ReadOutcome::Read)
        bytes.clear();
    ToProcessCodePage(bytes);
    const std::unique_ptr<ILegacyTextDecoder> legacy = MakeLegacyTextDecoder();
    SettingsMap values = ReadSettingsValues(CIniText(bytes), legacy.get());
    for (auto& [key, value] : values)
    {
        std::string cut(static_cast<size_t>(ReadCapacity(key)), '\0');
        CopyWholeCharacters(value.c_str(), cut.data(), static_cast<int>(cut.size()));
        value = cut.c_str();
    }
    return values;
}

bool SaveSettingsFile(const char* path, const SettingsMap& values)
{
    return RewriteFile(path, [&](const CIniText& ini) { return WriteSettingsValues(ini, values); });
}

std::optional<StoredPlacement> LoadStoredPlacement(const char* path)
{
    std::string bytes;
    if (ReadWholeFile(path, bytes) != ReadOutcome::Read)
        return std::nullopt;
    ToProcessCodePage(bytes);
    return ReadStoredPlacement(CIniText(bytes));
}

bool SaveStoredPlacement(const char* path, const StoredPlacement& placement)
{
    return RewriteFile(path, [&](const CIniText& ini) { return WriteStoredPlacement(ini, placement); });
}
