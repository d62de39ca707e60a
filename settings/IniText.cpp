#include "settings/IniText.h"

#include <algorithm>
#include <utility>

namespace
{

// The profile calls' blanks: tab to carriage return, ^Z (an old end-of-file
// mark) and space.
bool IsProfileBlank(char c)
{
    return (c >= '\t' && c <= '\r') || c == '\x1A' || c == ' ';
}

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

void TrimBlanks(const char*& begin, const char*& end)
{
    while (begin < end && IsProfileBlank(*begin))
        ++begin;
    while (end > begin && IsProfileBlank(end[-1]))
        --end;
}

// The profile calls keep names and values as C strings: a NUL ends them.
std::string UpToNul(const char* begin, const char* end)
{
    return std::string(begin, std::find(begin, end, '\0'));
}

char FoldCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

std::string TrimmedName(const std::string& name)
{
    const char* begin = name.data();
    const char* end = begin + name.size();
    TrimBlanks(begin, end);
    return std::string(begin, end);
}

} // namespace

CIniText::CIniText(const std::string& bytes)
{
    const char* next = bytes.data();
    const char* const end = next + bytes.size();
    // A file without any byte reads as no section at all.
    if (next < end)
        m_sections.push_back(Section{});
    while (next < end)
    {
        const char* const lineBegin = next;
        while (next < end && !IsLineEnd(*next))
            ++next;
        const char* const lineEnd = next;
        while (next < end && IsLineEnd(*next))
            ++next;
        AddLine(lineBegin, lineEnd);
    }
}

void CIniText::AddLine(const char* begin, const char* end)
{
    TrimBlanks(begin, end);
    if (begin == end)
        return;
    if (*begin == '[')
    {
        const char* closing = end;
        while (closing > begin && closing[-1] != ']')
            --closing;
        // A "[" line without "]" is an entry like any other.
        if (closing > begin + 1)
        {
            const char* nameBegin = begin + 1;
            const char* nameEnd = closing - 1;
            TrimBlanks(nameBegin, nameEnd);
            m_sections.push_back(Section{UpToNul(nameBegin, nameEnd), {}});
            return;
        }
    }
    Entry entry;
    const char* const equals = std::find(begin, end, '=');
    const char* nameEnd = equals;
    if (equals != end)
    {
        while (nameEnd > begin && IsProfileBlank(nameEnd[-1]))
            --nameEnd;
        const char* valueBegin = equals + 1;
        while (valueBegin < end && IsProfileBlank(*valueBegin))
            ++valueBegin;
        entry.value = UpToNul(valueBegin, end);
    }
    entry.name = UpToNul(begin, nameEnd);
    // Of consecutive entries without a name (lines "=..."), only the first counts.
    std::vector<Entry>& entries = m_sections.back().entries;
    if (nameEnd == begin && !entries.empty() && entries.back().name.empty())
        return;
    entries.push_back(std::move(entry));
}

const CIniText::Entry* CIniText::Find(const std::string& section, const std::string& key) const
{
    const std::string sectionName = TrimmedName(section);
    const std::string keyName = TrimmedName(key);
    for (const Section& candidate : m_sections)
    {
        if (!SameName(candidate.name, sectionName))
            continue;
        // Only the first section of that name counts.
        for (const Entry& entry : candidate.entries)
            if (SameName(entry.name, keyName))
                return &entry;
        return nullptr;
    }
    return nullptr;
}

CIniText::Section* CIniText::FindSection(const std::string& name)
{
    for (Section& candidate : m_sections)
        if (SameName(candidate.name, name))
            return &candidate;
    return nullptr;
}

bool CIniText::Set(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string sectionName = TrimmedName(section);
    const std::string keyName = TrimmedName(key);
    const char* valueBegin = value.data();
    const char* const valueEnd = valueBegin + value.size();
    while (valueBegin < valueEnd && IsProfileBlank(*valueBegin))
        ++valueBegin;
    const std::string newValue = UpToNul(valueBegin, valueEnd);

    Section* target = FindSection(sectionName);
    if (!target)
    {
        m_sections.push_back(Section{sectionName, {}});
        target = &m_sections.back();
    }
    for (Entry& entry : target->entries)
    {
        if (!SameName(entry.name, keyName))
            continue;
        if (entry.value == newValue)
            return false;
        entry.value = newValue;
        return true;
    }
    target->entries.push_back(Entry{keyName, newValue});
    return true;
}

std::string CIniText::Bytes() const
{
    std::string bytes;
    for (const Section& section : m_sections)
    {
        // A section without a name has no header: the lines before the first
        // header, and a "[]" section too.
        if (!section.name.empty())
            bytes.append("[").append(section.name).append("]\r\n");
        for (const Entry& entry : section.entries)
        {
            bytes.append(entry.name);
            if (entry.value)
                bytes.append("=").append(*entry.value);
            bytes.append("\r\n");
        }
    }
    return bytes;
}

std::string WithoutEnclosingQuotes(const std::string& value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}
