#include "settings/win32/SettingsFile.h"

#include <windows.h>

#include "framework/AnsiText.h"
#include "framework/Control.h"
#include "settings/SettingsValues.h"
#include "settings/win32/SettingsEncoding.h"

namespace {

constexpr const char* kSection = "CSorvaneDlg";
constexpr const char kRecursiveSearchKey[] = "RecursiveSearch";
// A value is read whole up to this size and then shortened between
// characters: the profile call's own cut may fall inside one.
constexpr int kWholeValueSize = 4 * kControlTextCapacity;

struct KeyCapacity
{
    const char* key;
    int capacity;
};

// In the order in which a new file lists them; "RecursiveSearch" is read by
// no one.
const KeyCapacity kKeys[] = {
    {kDirectoryKey, kControlTextCapacity},
    {kFilterKey, kControlTextCapacity},
    {kLargerThanKey, kControlTextCapacity},
    {kSmallerThanKey, kControlTextCapacity},
    {kLargerThanUnitsKey, kControlTextCapacity},
    {kSmallerThanUnitsKey, kControlTextCapacity},
    {kSearchTextKey, kControlTextCapacity},
    {kRecursiveSearchKey, 0},
    {kUseBeforeKey, kOptionBufferSize},
    {kUseAfterKey, kOptionBufferSize},
    {kBeforeKey, kControlTextCapacity},
    {kAfterKey, kControlTextCapacity},
};

std::string ReadValue(const char* path, const char* key, int capacity)
{
    char whole[kWholeValueSize] = "";
    GetPrivateProfileStringA(kSection, key, "", whole, kWholeValueSize, path);
    char value[kControlTextCapacity];
    CopyWholeCharacters(whole, value, capacity);
    return value;
}

} // namespace

SettingsMap LoadSettingsFile(const char* path)
{
    ConvertLegacySettingsFile(path);
    SettingsMap values;
    for (const KeyCapacity& key : kKeys)
        if (key.capacity > 0)
            values[key.key] = ReadValue(path, key.key, key.capacity);
    return values;
}

void SaveSettingsFile(const char* path, const SettingsMap& values)
{
    for (const KeyCapacity& key : kKeys)
    {
        const auto found = values.find(key.key);
        const char* value = key.key == kRecursiveSearchKey ? "FALSE" : found != values.end() ? found->second.c_str() : "";
        WritePrivateProfileStringA(kSection, key.key, value, path);
    }
}
