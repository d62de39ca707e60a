#include "search/NamePattern.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>

namespace
{

struct Row
{
    const char* pattern;
    const char* name;
    int expected;
};

void ExpectRows(const Row* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const Row& row = rows[i];
        SCOPED_TRACE(std::string("pattern \"") + (row.pattern ? row.pattern : "(null)") + "\" name \"" +
                     (row.name ? row.name : "(null)") + "\"");
        EXPECT_EQ(row.expected, MatchNamePattern(row.name, row.pattern));
    }
}

// The name on the heap with not one byte to spare, so ASan sees any overread.
std::unique_ptr<char[]> ExactCopy(const std::string& text)
{
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
}

} // namespace

TEST(NamePattern, WorkedExamples)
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

TEST(NamePattern, LengthsAndEnds)
{
    const Row rows[] = {
        {"abc", "ABC", 1},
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

TEST(NamePattern, DigitsAndTheFirstDigitRun)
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

TEST(NamePattern, BytesAbove127AreNeitherFoldedNorDigits)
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

TEST(NamePattern, StarWhoseCharacterNeverComesReadsNoFurther)
{
    const auto longName = ExactCopy(std::string(100000, 'a'));
    EXPECT_EQ(0, MatchNamePattern(longName.get(), "a*b"));
    EXPECT_EQ(0, MatchNamePattern(longName.get(), "*a*b"));
    EXPECT_EQ(0, MatchNamePattern(longName.get(), "aa*a*b"));

    const auto shortName = ExactCopy("abxx");
    EXPECT_EQ(0, MatchNamePattern(shortName.get(), "ab*c"));
    const auto digitTail = ExactCopy("x1yzz9");
    EXPECT_EQ(0, MatchNamePattern(digitTail.get(), "x1y*q"));
}
