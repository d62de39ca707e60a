#pragma once
// The folders or the name filters searched lately, as the settings file keeps
// them: under numbered keys ("FolderHistory1", "FolderHistory2", ...), the
// most recent first, each value once, at most kHistoryLength of them.
#include <cstddef>
#include <string>
#include <vector>

#include "settings/SettingsIni.h"

constexpr size_t kHistoryLength = 20;

// When two values are the same one: folders as Windows compares paths,
// without regard to the letter case; name filters as typed.
enum class HistorySameness
{
    Exact,
    IgnoringCase,
};

class CSearchHistory
{
public:
    CSearchHistory(std::string keyPrefix, HistorySameness sameness);

    // The keys to read, from the most recent to the oldest.
    std::vector<std::string> Keys() const;
    // Takes the values of Keys() as read: blank ones and repeats are skipped.
    void Load(const SettingsMap& values);
    // value becomes the most recent: a value the same as it is dropped, and
    // the oldest beyond kHistoryLength. A blank value is not kept.
    void Add(const std::string& value);

    const std::vector<std::string>& Values() const { return m_values; }
    // Every value under its key. A key that the file held beyond them holds
    // a blank or a repeat, skipped when read, and is left as it is.
    SettingsEntries Entries() const;

private:
    bool Same(const std::string& a, const std::string& b) const;
    std::string KeyAt(size_t index) const;

    std::string m_keyPrefix;
    HistorySameness m_sameness;
    std::vector<std::string> m_values;
};
