#include "search/NamePattern.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

namespace
{

constexpr NameEncoding kEncodings[] = {NameEncoding::SingleByte, NameEncoding::Utf8};

const char* EncodingName(NameEncoding encoding)
{
    return encoding == NameEncoding::Utf8 ? "UTF-8" : "single-byte";
}

// The text on the heap with not one byte to spare, so ASan sees any overread.
std::unique_ptr<char[]> ExactCopy(const std::string& text)
{
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
}

std::string Escaped(const char* text)
{
    if (text == nullptr)
        return "(null)";
    std::string escaped;
    for (const unsigned char c : std::string(text))
    {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        escaped += c < 0x20 || c > 0x7e ? std::string(hex) : std::string(1, static_cast<char>(c));
    }
    return escaped;
}

// The matcher's answer, which the pattern worked out beforehand must give too.
bool Match(const char* name, const char* pattern, NameEncoding encoding)
{
    if (name == nullptr || pattern == nullptr)
        return MatchNamePattern(name, pattern, encoding);
    const bool matched = MatchNamePattern(ExactCopy(name).get(), ExactCopy(pattern).get(), encoding);
    EXPECT_EQ(CNamePattern(pattern, encoding).Matches(ExactCopy(name).get()), matched) << "worked out beforehand";
    return matched;
}

struct Row
{
    const char* pattern;
    const char* name;
    bool expected;
};

// Rows whose characters are all single bytes in either encoding: both agree.
void ExpectRows(const Row* rows, size_t count)
{
    for (const NameEncoding encoding : kEncodings)
    {
        for (size_t i = 0; i < count; ++i)
        {
            const Row& row = rows[i];
            SCOPED_TRACE(std::string(EncodingName(encoding)) + ": pattern \"" + Escaped(row.pattern) + "\" name \"" +
                         Escaped(row.name) + "\"");
            EXPECT_EQ(row.expected, Match(row.name, row.pattern, encoding));
        }
    }
}

struct EncodedRow
{
    const char* pattern;
    const char* name;
    bool utf8;
    bool singleByte;
};

void ExpectEncodedRows(const EncodedRow* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const EncodedRow& row = rows[i];
        SCOPED_TRACE(std::string("pattern \"") + Escaped(row.pattern) + "\" name \"" + Escaped(row.name) + "\"");
        EXPECT_EQ(row.utf8, Match(row.name, row.pattern, NameEncoding::Utf8)) << "UTF-8";
        EXPECT_EQ(row.singleByte, Match(row.name, row.pattern, NameEncoding::SingleByte)) << "single-byte";
    }
}

} // namespace

TEST(MatchNamePattern, WorkedExamples)
{
    const Row rows[] = {
        {"*", "a", 1},
        {"*.txt", "notes.txt", 1},
        {"*.txt", "NOTES.TXT", 0},
        {"*.TXT", "notes.txt", 0},
        {"*.txt", ".txt", 0},
        {"*.txt", "notes.txt.bak", 0},
        {"*.t?t", "a.tmt", 1},
        {"*1.log", "run7.log", 1},
        {"*1.log", "run17.log", 1},
        {"*?", "abc", 1},
        {"notes.txt", "NOTES.TXT", 1},
        {"note?.txt", "notes.txt", 0},
        {"file1.txt", "file2.txt", 1},
        {"file1.txt", "file123.txt", 1},
        {"file1.txt", "fileA.txt", 0},
        {"file12.txt", "file34.txt", 1},
        {"file12.txt", "file345.txt", 0},
        {"file12.txt", "file3.txt", 0},
        {"file1", "file2", 1},
        {"file1", "file23", 0},
        {"img_1.png", "IMG_20.PNG", 1},
        {"x1y", "x12y", 1},
        {"ab", "a5b", 0},
        {"ch1-2", "ch10-2", 1},
        {"ch1-2", "ch10-20", 0},
        {"a*b", "axxb", 1},
        {"a*b", "ab", 0},
        {"A*b", "axb", 1},
        {"a*B", "axb", 0},
        {"a*.txt", "a.b.txt", 0},
        {"rep*", "report.doc", 1},
        {"abc*", "abc", 0},
        {"*rep*", "my report.doc", 1},
        {"*a*b", "xaxb", 1},
        {"a*b*c", "axbyc", 1},
        {"a*?", "abc", 0},
        {"**", "abc", 0},
        {"", "a", 0},
        {"*.txt", "docs\\a.txt", 1},
    };
    ExpectRows(rows, std::size(rows));
}

TEST(MatchNamePattern, LengthsAndEnds)
{
    const Row rows[] = {
        {"abc", "ABC", 1},
        // The last letter is folded too.
        {"quiz.txt", "QUIZ.TXT", 1},
        {"abc", "ab", 0},
        {"*.c", "a.c", 1},
        {"*", "any name at all.ext", 1},
        {"", "", 0},
        {"*a*", "xay", 1},
        {"*a*", "xa", 0},
        // Pattern used up first, or name used up first, after either kind of step.
        {"ab", "abc", 0},
        {"a1", "a1b", 0},
        {"a*b", "axbc", 0},
        {"a*bc", "axbx", 0},
        {"a1", "a2", 1},
        {"x1y", "x123", 0},
        // Only the part after the last backslash is the name.
        {"a.txt", "docs\\A.TXT", 1},
        {"abc", "xyzw\\ab", 0},
        {"abc", nullptr, 0},
        {nullptr, "abc", 0},
    };
    ExpectRows(rows, std::size(rows));
}

TEST(MatchNamePattern, DigitsAndTheFirstDigitRun)
{
    const Row rows[] = {
        // Only the first run of digits decides whether extra digits are absorbed.
        {"v1_22x", "v1_223x", 1},
        {"v12_2x", "v12_23x", 0},
        {"v1_2x", "v1_2345x", 1},
        // A pattern digit wants a digit, whatever its value; a star's stop character is exact.
        {"a*1", "ab2", 0},
        {"a*1", "ab1", 1},
        {"*0", "x9", 1},
        {"*?1", "xyz5", 1},
    };
    ExpectRows(rows, std::size(rows));
}

TEST(MatchNamePattern, BytesAbove127AreNeitherFoldedNorDigits)
{
    const Row rows[] = {
        {"\xe9", "\xc9", 0},
        {"\xe9t\xe9.txt", "\xc9T\xc9.TXT", 0},
        {"caf\xe9.txt", "CAF\xe9.TXT", 1},
        {"*\xe9", "caf\xe9", 1},
        {"*\xe9", "caf\xc9", 0},
        {"a*\xe9x", "abc\xe9x", 1},
        {"a*\xe9x", "abc\xc9x", 0},
        // Superscript digits of Latin-1 are not digits.
        {"file1.txt", "file\xb2.txt", 0},
        {"x1y", "x1\xb9y", 0},
        {"*1", "a\xb9", 0},
        // Folding touches a-z only, not their neighbours.
        {"[x]", "{X}", 0},
        {"@", "`", 0},
    };
    ExpectRows(rows, std::size(rows));
}

TEST(MatchNamePattern, StarWhoseCharacterNeverComesReadsNoFurther)
{
    const auto longName = ExactCopy(std::string(100000, 'a'));
    const auto shortName = ExactCopy("abxx");
    const auto digitTail = ExactCopy("x1yzz9");
    const auto truncatedTail = ExactCopy("ab\xe2\x82");
    for (const NameEncoding encoding : kEncodings)
    {
        SCOPED_TRACE(EncodingName(encoding));
        EXPECT_FALSE(MatchNamePattern(longName.get(), "a*b", encoding));
        EXPECT_FALSE(MatchNamePattern(longName.get(), "*a*b", encoding));
        EXPECT_FALSE(MatchNamePattern(longName.get(), "aa*a*b", encoding));
        EXPECT_FALSE(MatchNamePattern(shortName.get(), "ab*c", encoding));
        EXPECT_FALSE(MatchNamePattern(digitTail.get(), "x1y*q", encoding));
        EXPECT_FALSE(MatchNamePattern(truncatedTail.get(), "a*\xe2", encoding));
    }
}

TEST(MatchNamePattern, Utf8CountsSequencesAsCharacters)
{
    const EncodedRow rows[] = {
        {"*.txt", u8"отчёт.txt", 1, 1},
        {"*.txt", u8"отчёт.тхт", 0, 0},
        // In the suffix form "?" is one whole character: CJK of 3 bytes, an emoji of 4.
        {"*a?", u8"xa文", 1, 0},
        {"*a?", u8"xa😀", 1, 0},
        // The star keeps at least one character for itself.
        {"*?.txt", u8"文.txt", 0, 1},
        {"*?", u8"😀", 0, 1},
        // Five characters in ten bytes.
        {"*????", u8"книга", 1, 1},
        {"*?????", u8"книга", 0, 1},
        {u8"книг*а", u8"книга", 0, 0},
        // A star stops at a whole character, never at a byte inside one.
        {u8"кни*а", u8"книга", 1, 0},
        {"a*\x96", "a\xd0\x96\x96", 1, 0},
        // Folding leaves everything but a-z alone.
        {u8"é", u8"É", 0, 0},
        {u8"café.txt", u8"CAFÉ.TXT", 0, 0},
        {u8"café.txt", u8"CAFé.TXT", 1, 1},
        {u8"книга", u8"КНИГА", 0, 0},
        {"x\xe2"
         "a",
         "X\xe2"
         "A",
         1,
         1},
        // Digits are 0-9 only.
        {"file1.txt", u8"file１.txt", 0, 0},
        {"*1", u8"x٣", 0, 0},
        {u8"№1_2", u8"№12_2", 1, 1},
        {"*x?", u8"папка\\ax文", 1, 0},
    };
    ExpectEncodedRows(rows, std::size(rows));
}

TEST(MatchNamePattern, Utf8BytesThatStartNoValidSequenceAreCharactersOfTheirOwn)
{
    const struct
    {
        const char* sequence;
        size_t utf8Characters;
    } rows[] = {
        // The edges of each well-formed range.
        {"\xc2\x80", 1},
        {"\xdf\xbf", 1},
        {"\xe0\xa0\x80", 1},
        {"\xed\x9f\xbf", 1},
        {"\xee\x80\x80", 1},
        {"\xef\xbf\xbf", 1},
        {"\xf0\x90\x80\x80", 1},
        {"\xf4\x8f\xbf\xbf", 1},
        // Overlong forms, surrogates, beyond U+10FFFF, bad leads.
        {"\xc0\x80", 2},
        {"\xc1\xbf", 2},
        {"\xe0\x9f\xbf", 3},
        {"\xed\xa0\x80", 3},
        {"\xed\xbf\xbf", 3},
        {"\xf0\x8f\xbf\xbf", 4},
        {"\xf4\x90\x80\x80", 4},
        {"\xf5\x80\x80\x80", 4},
        {"\xff", 1},
        // Lone continuations and truncated sequences.
        {"\x80", 1},
        {"\xd0\x96\x80", 2},
        {"\xe2\x82", 2},
        {"\xf0\x9f\x98", 3},
        {"\xe2\xd0\x96", 2},
        {"\xe2"
         "a",
         2},
    };
    for (const auto& row : rows)
    {
        for (const NameEncoding encoding : kEncodings)
        {
            const size_t characters = encoding == NameEncoding::Utf8 ? row.utf8Characters : std::strlen(row.sequence);
            // "?" for each character of the sequence, after an x that the star must not take.
            const std::string name = std::string("ax") + row.sequence;
            const std::string exact = "*x" + std::string(characters, '?');
            const std::string oneShort = "*x" + std::string(characters - 1, '?');
            SCOPED_TRACE(std::string(EncodingName(encoding)) + ": name \"" + Escaped(name.c_str()) + "\"");
            EXPECT_TRUE(Match(name.c_str(), exact.c_str(), encoding));
            EXPECT_FALSE(Match(name.c_str(), oneShort.c_str(), encoding));
        }
    }
}
