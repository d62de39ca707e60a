#pragma once
// Sorvane's settings file as the program finds it inside the Wine prefix:
// "Sorvane.ini" in the folder "Sorvane" of the public documents folder.
// Tests reset it before they start the program.
#include <optional>
#include <string>
#include <vector>

struct SettingsEntry
{
    std::string key;
    std::string value;
    bool operator==(const SettingsEntry& other) const { return key == other.key && value == other.value; }
};

std::string SettingsFolder();
std::string SettingsFilePath();

// No settings file; with the folder too when removeFolder.
void RemoveSettings(bool removeFolder = false);
// A settings file with section "CSorvaneDlg" holding exactly these entries.
void WriteSettings(const std::vector<SettingsEntry>& entries);
// The file's bytes, or nothing when there is no file.
std::optional<std::string> ReadSettingsText();
// The entries of section "CSorvaneDlg" in file order; empty without a file.
std::vector<SettingsEntry> ReadSettings();
// The value of one key; nothing when the file or the key is missing.
std::optional<std::string> ReadSetting(const std::string& key);
