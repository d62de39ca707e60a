// Any bytes as a settings file: no crash; a file that is not changed keeps
// every byte, and so does what the writer leaves; the values
// written read back as written, short of the blanks the profile calls drop;
// and every line of another section survives a save.
#include <cstdint>
#include <string>
#include <vector>

#include "settings/SettingsIni.h"

namespace
{

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

bool IsProfileBlank(char c)
{
    return (c >= '\t' && c <= '\r') || c == '\x1A' || c == ' ';
}

// value as the profile calls read it back after writing it: no blanks
// around it (lines are trimmed when read), no enclosing quotes.
std::string ModelReadBack(const std::string& value)
{
    const size_t first = value.find_first_not_of(" \t\n\v\f\r\x1A");
    if (first == std::string::npos)
        return "";
    size_t last = value.size();
    while (IsProfileBlank(value[last - 1]))
        --last;
    return WithoutEnclosingQuotes(value.substr(first, last - first));
}

// The first is set to the fuzzed value, the others to what the file held.
const std::vector<std::string> kKeys = {"Directory", "Filter", "LargerThan", "SearchText", "UseBefore", "After"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string all(reinterpret_cast<const char*>(data), size);
    // The file, then after the first NUL a value for the directory.
    const std::string file = all.c_str();
    std::string value = file.size() < all.size() ? all.substr(file.size() + 1) : "";
    value = value.c_str();
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ';

    const CIniText ini(file);
    Check(ini.Bytes() == file);

    const SettingsMap values = ReadSettingsValues(ini, kKeys, nullptr);
    SettingsEntries entries;
    for (const std::string& key : kKeys)
        entries.emplace_back(key, key == kKeys.front() ? value : values.at(key));
    const std::optional<std::string> saved = WriteSettingsValues(ini, entries);
    const std::string after = saved ? *saved : file;
    Check(CIniText(after).Bytes() == after);
    SettingsMap read = ReadSettingsValues(CIniText(after), kKeys, nullptr);
    Check(read[kKeys.front()] == ModelReadBack(value));
    // Values the file held are kept, as the profile calls read them.
    for (const auto& [key, before] : values)
        if (key != kKeys.front())
            Check(read[key] == ModelReadBack(before));

    // A section of another name keeps every entry, byte for byte.
    const CIniText::Entry* other = ini.Find("Other", "Key");
    const CIniText::Entry* kept = CIniText(after).Find("Other", "Key");
    Check((other == nullptr) == (kept == nullptr));
    if (other)
        Check(other->value == kept->value);
    return 0;
}
