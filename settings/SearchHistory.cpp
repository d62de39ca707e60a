#include "settings/SearchHistory.h"

#include <algorithm>
#include <utility>

#include "text/UnicodeCharacters.h"
#include "text/Utf8.h"

namespace
{

bool IsBlankValue(const std::string& value)
{
    return value.find_first_not_of(" \t") == std::string::npos;
}

// The text by its simply case-folded characters; a byte that starts no
// valid UTF-8 sequence stands for itself.
std::u32string Folded(const std::string& text)
{
    std::u32string folded;
    for (size_t at = 0; at < text.size();)
    {
        char32_t codePoint = 0;
        const size_t length = DecodeUtf8(text.data() + at, text.size() - at, codePoint);
        if (length == 0)
        {
            // Above every code point, so that no character folds to it.
            folded.push_back(0x110000 + static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        folded.push_back(SimpleCaseFold(codePoint));
        at += length;
    }
    return folded;
}

} // namespace

CSearchHistory::CSearchHistory(std::string keyPrefix, HistorySameness sameness)
    : m_keyPrefix(std::move(keyPrefix)), m_sameness(sameness)
{
}

std::string CSearchHistory::KeyAt(size_t index) const
{
    return m_keyPrefix + std::to_string(index + 1);
}

std::vector<std::string> CSearchHistory::Keys() const
{
    std::vector<std::string> keys;
    for (size_t index = 0; index < kHistoryLength; ++index)
        keys.push_back(KeyAt(index));
    return keys;
}

void CSearchHistory::Load(const SettingsMap& values)
{
    m_values.clear();
    for (size_t index = 0; index < kHistoryLength; ++index)
    {
        const auto found = values.find(KeyAt(index));
        if (found == values.end())
            continue;
        const std::string& value = found->second;
        if (IsBlankValue(value) ||
            std::any_of(m_values.begin(), m_values.end(), [&](const std::string& kept) { return Same(kept, value); }))
            continue;
        m_values.push_back(value);
    }
}

void CSearchHistory::Add(const std::string& value)
{
    if (IsBlankValue(value))
        return;
    m_values.erase(
        std::remove_if(m_values.begin(), m_values.end(), [&](const std::string& kept) { return Same(kept, value); }),
        m_values.end());
    m_values.insert(m_values.begin(), value);
    if (m_values.size() > kHistoryLength)
        m_values.resize(kHistoryLength);
}

SettingsEntries CSearchHistory::Entries() const
{
    SettingsEntries entries;
    for (size_t index = 0; index < m_values.size(); ++index)
        entries.emplace_back(KeyAt(index), m_values[index]);
    return entries;
}

bool CSearchHistory::Same(const std::string& a, const std::string& b) const
{
    if (m_sameness == HistorySameness::Exact)
        return a == b;
    return a == b || Folded(a) == Folded(b);
}
