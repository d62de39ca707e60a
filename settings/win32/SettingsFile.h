#pragma once
// The main dialog's criteria in "Sorvane.ini" (section "CSorvaneDlg"), as a
// map from key to value.
#include <map>
#include <string>

using SettingsMap = std::map<std::string, std::string>;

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

// Reads the values of the keys above from the file at path, each cut
// between whole characters to the length a control shows (an option to the
// length its parsing looks at); a missing key reads as empty. A file written
// in the legacy ANSI code page is first rewritten in UTF-8 (SettingsEncoding.h).
SettingsMap LoadSettingsFile(const char* path);

// Writes all twelve keys to the file at path, in the order in which a new
// file lists them: the values of the map ("" for a key it lacks), and
// "RecursiveSearch", which no control shows, as "FALSE".
void SaveSettingsFile(const char* path, const SettingsMap& values);
