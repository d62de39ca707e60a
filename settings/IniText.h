#pragma once
// The text of an initialisation file, read and changed by the rules of the
// platform's profile calls (GetPrivateProfileString, WritePrivateProfileString),
// so that one whole write leaves the bytes that a series of those calls
// would have left. Bytes are taken as they are: a line that is not valid
// UTF-8 keeps its bytes.
#include <optional>
#include <string>
#include <vector>

class CIniText
{
public:
    struct Entry
    {
        // Blanks around the name and the value are not part of them.
        std::string name;
        // The text after the first "="; none on a line without one.
        std::optional<std::string> value;
    };

    // The file's whole bytes, after any byte-order mark.
    explicit CIniText(const std::string& bytes);

    // The entry of key in the first section named section, or null. Names
    // compare with the letter case of A-Z ignored.
    const Entry* Find(const std::string& section, const std::string& key) const;

    // Sets key in the first section named section, appending the key to that
    // section, or the section to the file, when missing. Blanks before value
    // are dropped. False when the key already held that value: nothing changed.
    bool Set(const std::string& section, const std::string& key, const std::string& value);

    // The whole file as the platform writes it: each section's "[name]" line
    // (none for the lines before the first section) and its entries, every
    // line ending in CR LF. Blank lines and the blanks around names and
    // values are gone.
    std::string Bytes() const;

private:
    struct Section
    {
        std::string name;
        std::vector<Entry> entries;
    };
    Section* FindSection(const std::string& name);
    void AddLine(const char* begin, const char* end);

    // The first section is the nameless one of the lines before any header.
    std::vector<Section> m_sections;
};

// value without one pair of enclosing quotes (both " or both '), as the
// profile calls read it.
std::string WithoutEnclosingQuotes(const std::string& value);
