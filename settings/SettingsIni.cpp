#include "settings/SettingsIni.h"

#include "text/Utf8.h"

SettingsMap ReadSettingsValues(const CIniText& ini, const std::vector<std::string>& keys,
                               const ILegacyTextDecoder* legacy)
{
    SettingsMap values;
    for (const std::string& key : keys)
    {
        const CIniText::Entry* entry = ini.Find(kSettingsSection, key);
        std::string value = entry && entry->value ? *entry->value : std::string();
        if (legacy && !IsValidUtf8(value.data(), value.size()))
            value = legacy->Decode(value);
        values[key] = WithoutEnclosingQuotes(value);
    }
    return values;
}

std::optional<std::string> WriteSettingsValues(CIniText ini, const SettingsEntries& entries)
{
    bool changed = false;
    for (const auto& [key, value] : entries)
        changed = ini.Set(kSettingsSection, key, value) || changed;
    if (!changed)
        return std::nullopt;
    return ini.Bytes();
}
