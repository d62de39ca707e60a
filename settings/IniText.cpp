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
    bool afterNamelessEntry = false;
    while (next < end)
    {
        const char* const lineBegin = next;
        while (next < end && !IsLineEnd(*next))
            ++next;
        const char* const lineEnd = next;
        while (next < end && IsLineEnd(*next))
            ++next;
        Line line;
        line.text.assign(lineBegin, lineEnd);
        line.end.assign(lineEnd, next);
        Interpret(line, afterNamelessEntry);
        if (line.kind != LineKind::Ignored)
            afterNamelessEntry = line.kind == LineKind::Entry && line.entry.name.empty();
        m_lines.push_back(std::move(line));
    }
}

void CIniText::Interpret(Line& line, bool afterNamelessEntry) const
{
    const char* begin = line.text.data();
    const char* end = begin + line.text.size();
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
            line.kind = LineKind::Header;
            line.sectionName = UpToNul(nameBegin, nameEnd);
            return;
        }
    }
    const char* const equals = std::find(begin, end, '=');
    const char* nameEnd = equals;
    if (equals != end)
    {
        while (nameEnd > begin && IsProfileBlank(nameEnd[-1]))
            --nameEnd;
        const char* valueBegin = equals + 1;
        while (valueBegin < end && IsProfileBlank(*valueBegin))
            ++valueBegin;
        line.entry.value = UpToNul(valueBegin, end);
    }
    line.entry.name = UpToNul(begin, nameEnd);
    // Of consecutive entries without a name (lines "=..."), only the first counts.
    if (nameEnd == begin && afterNamelessEntry)
        return;
    line.kind = LineKind::Entry;
}

CIniText::SectionLines CIniText::FindSection(const std::string& name) const
{
    // The lines before the first header are the section without a name.
    size_t header = m_lines.size();
    if (name.empty() && !m_lines.empty())
        header = static_cast<size_t>(-1);
    for (size_t index = 0; header == m_lines.size() && index < m_lines.size(); ++index)
    {
        if (m_lines[index].kind == LineKind::Header && SameName(m_lines[index].sectionName, name))
            header = index;
    }
    if (header == m_lines.size())
        return SectionLines{false, m_lines.size(), m_lines.size()};
    size_t end = header + 1;
    while (end < m_lines.size() && m_lines[end].kind != LineKind::Header)
        ++end;
    return SectionLines{true, header + 1, end};
}

const CIniText::Entry* CIniText::Find(const std::string& section, const std::string& key) const
{
    const SectionLines lines = FindSection(TrimmedName(section));
    const std::string keyName = TrimmedName(key);
    for (size_t index = lines.begin; lines.found && index < lines.end; ++index)
    {
        if (m_lines[index].kind == LineKind::Entry && SameName(m_lines[index].entry.name, keyName))
            return &m_lines[index].entry;
    }
    return nullptr;
}

bool CIniText::Set(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string sectionName = TrimmedName(section);
    const std::string keyName = TrimmedName(key);
    const std::string newValue = TrimmedName(UpToNul(value.data(), value.data() + value.size()));

    const SectionLines lines = FindSection(sectionName);
    if (!lines.found)
    {
        InsertLineBefore(m_lines.size(), "[" + sectionName + "]", LineKind::Header);
        m_lines.back().sectionName = sectionName;
        InsertLineBefore(m_lines.size(), keyName + "=" + newValue, LineKind::Entry);
        m_lines.back().entry = Entry{keyName, newValue};
        return true;
    }
    size_t lastEntry = lines.begin;
    for (size_t index = lines.begin; index < lines.end; ++index)
    {
        Line& line = m_lines[index];
        if (line.kind != LineKind::Entry)
            continue;
        lastEntry = index + 1;
        if (!SameName(line.entry.name, keyName))
            continue;
        if (line.entry.value == newValue)
            return false;
        line.text = line.entry.name + "=" + newValue;
        line.entry.value = newValue;
        return true;
    }
    InsertLineBefore(lastEntry, keyName + "=" + newValue, LineKind::Entry);
    m_lines[lastEntry].entry = Entry{keyName, newValue};
    return true;
}

void CIniText::InsertLineBefore(size_t index, const std::string& text, LineKind kind)
{
    Line line;
    line.text = text;
    line.kind = kind;
    line.end = "\r\n";
    if (index > 0)
    {
        // The line before keeps its own line end; the blank lines after it
        // now follow the new line.
        std::string& before = m_lines[index - 1].end;
        const size_t own = before.empty() ? 0 : before.compare(0, 2, "\r\n") == 0 ? 2 : 1;
        line.end += before.substr(own);
        before = own == 0 ? "\r\n" : before.substr(0, own);
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
}

std::string CIniText::Bytes() const
{
    std::string bytes;
    for (const Line& line : m_lines)
        bytes.append(line.text).append(line.end);
    return bytes;
}

std::string WithoutEnclosingQuotes(const std::string& value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}
