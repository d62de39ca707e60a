#pragma once
// The text of an initialisation file, read by the rules of the platform's
// profile calls (GetPrivateProfileString) and changed as they change it on
// Windows: a key's line is rewritten in place, a missing key goes after the
// last entry of its section, a missing section at the end, and every other
// byte stays as it was. Bytes are taken as they are: a line that is not
// valid UTF-8 keeps its bytes.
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

    // Sets key in the first section named section to value without the
    // blanks around it: the key's line becomes "key=value"; a missing key is
    // added after the section's last entry, a missing section at the end of
    // the file, each line of them ending in CR LF. False when the key
    // already held that value: nothing changed.
    bool Set(const std::string& section, const std::string& key, const std::string& value);

    // The whole file: the lines as they were read, but for those that Set
    // wrote.
    std::string Bytes() const;

private:
    enum class LineKind
    {
        Ignored, // blank, or a nameless entry after another
        Header,
        Entry,
    };
    struct Line
    {
        std::string text;
        // The line end after it, with any blank lines that follow; "" at the
        // end of a file without a final line end.
        std::string end;
        LineKind kind = LineKind::Ignored;
        std::string sectionName; // of a header
        Entry entry;             // of an entry
    };

    // The lines [begin, end) of the first section of a name, after its header.
    struct SectionLines
    {
        bool found;
        size_t begin;
        size_t end;
    };

    // The kind of line, by the profile calls' rules; afterNamelessEntry when
    // the entry before it in its section has no name.
    void Interpret(Line& line, bool afterNamelessEntry) const;
    SectionLines FindSection(const std::string& name) const;
    // Puts a line of text ending in CR LF before the line at index.
    void InsertLineBefore(size_t index, const std::string& text, LineKind kind);

    std::vector<Line> m_lines;
};

// value without one pair of enclosing quotes (both " or both '), as the
// profile calls read it.
std::string WithoutEnclosingQuotes(const std::string& value);
