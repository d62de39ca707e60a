#pragma once
// The main dialog's criteria in "Sorvane.ini": section "CSorvaneDlg", one key
// per value, as a map from key to value.
#include <map>
#include <optional>
#include <string>

#include "settings/IniText.h"

using SettingsMap = std::map<std::string, std::string>;

constexpr const char kSettingsSection[] = "CSorvaneDlg";
// The keys of the values that the dialog shows.
constexpr const char kDirectoryKey[] = "Directory";
constexpr const char kFilterKey[] = "Filter";
constexpr const char kLargerThanKey[] = "LargerThan";
constexpr const char kSmallerThanKey[] = "SmallerThan";
constexpr const char kLargerThanUnitsKey[] = "LargerThanUnits";
constexpr const char kSmallerThanUnitsKey[] = "SmallerThanUnits";
constexpr const char kSearchTextKey[] = "SearchText";
constexpr const char kUseBeforeKey[] = "UseBefore";
constexpr const char kUseAfterKey[] = "UseAfter";
constexpr const char kBeforeKey[] = "Before";
constexpr const char kAfterKey[] = "After";
// Written as "FALSE" for the program's older readers; read by no one.
constexpr const char kRecursiveSearchKey[] = "RecursiveSearch";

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

// The values of the keys above that the dialog shows, read as the profile
// calls read them (a missing key reads as ""). With legacy, a value that is
// not valid UTF-8 is decoded by it, one value at a time: a line that is
// valid UTF-8 is never re-read in another code page.
SettingsMap ReadSettingsValues(const CIniText& ini, const ILegacyTextDecoder* legacy);

// The file's bytes once all the keys above are set, one after the other in the
// order in which a new file lists them, as the profile calls set them: the
// values of the map ("" for a key it lacks), and "RecursiveSearch" as
// "FALSE". Nothing when every key already held its value.
std::optional<std::string> WriteSettingsValues(CIniText ini, const SettingsMap& values);
