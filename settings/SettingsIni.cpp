#include "settings/SettingsIni.h"

#include <cstring>

#include "text/Utf8.h"

namespace
{

// In the order in which a new file lists them.
const char* const kKeys[] = {
    kDirectoryKey,   kNamePatternKey,          kLargerThanKey, kSmallerThanKey, kLargerThanUnitsKey, kSmallerThanUnitsKey,
    kSearchTextKey,  kRecursiveSearchKey, kUseBeforeKey,  kUseAfterKey,    kBeforeKey,          kAfterKey,
};

} // namespace

SettingsMap ReadSettingsValues(const CIniText& ini, const ILegacyTextDecoder* legacy)
{
    SettingsMap values;
    for (const char* key : kKeys)
    {
        if (std::strcmp(key, kRecursiveSearchKey) == 0)
            continue;
        const CIniText::Entry* entry = ini.Find(kSettingsSection, key);
        std::string value = entry && entry->value ? *entry->value : std::string();
        if (legacy && !IsValidUtf8(value.data(), value.size()))
            value = legacy->Decode(value);
        values[key] = WithoutEnclosingQuotes(value);
    }
    return values;
}

std::optional<std::string> WriteSettingsValues(CIniText ini, const SettingsMap& values)
{
    bool changed = false;
    for (const char* key : kKeys)
    {
        const auto found = values.find(key);
        const std::string value = std::strcmp(key, kRecursiveSearchKey) == 0 ? "FALSE" : found != values.end() ? found->second : "";
        changed = ini.Set(kSettingsSection, key, value) || changed;
    }
    if (!changed)
        return std::nullopt;
    return ini.Bytes();
}
