#pragma once
// The main dialog's section of "Sorvane.ini", "CSorvaneDlg": its keys and
// their order are the dialog's, the rules of reading and writing them the
// platform's profile calls'.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/IniText.h"

using SettingsMap = std::map<std::string, std::string>;
// Keys and the values they are set to, in the order in which a new file
// lists the keys.
using SettingsEntries = std::vector<std::pair<std::string, std::string>>;

constexpr const char kSettingsSection[] = "CSorvaneDlg";

// How a value whose bytes are not valid UTF-8 becomes text: a file written
// by an older program in the machine's legacy code page.
class ILegacyTextDecoder
{
public:
    virtual ~ILegacyTextDecoder() = default;
    // bytes read in the legacy code page, as UTF-8; bytes as they are when
    // they do not convert.
    virtual std::string Decode(const std::string& bytes) const = 0;
};

// The values of keys in the section, read as the profile calls read them (a
// missing key reads as ""). With legacy, a value that is not valid UTF-8 is
// decoded by it, one value at a time: a line that is valid UTF-8 is never
// re-read in another code page.
SettingsMap ReadSettingsValues(const CIniText& ini, const std::vector<std::string>& keys,
                               const ILegacyTextDecoder* legacy);

// The file's bytes once the keys of entries are set to their values, one
// after the other in their order, as the profile calls set them. Nothing when
// every key already held its value.
std::optional<std::string> WriteSettingsValues(CIniText ini, const SettingsEntries& entries);
