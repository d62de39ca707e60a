#include "search/NamePatternList.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct Row
{
    const char* text;
    const char* name;
    bool matches;
};

TEST(CNamePatternList, TheNameFilterMatchesAnyOfItsPatterns)
{
    const Row rows[] = {
        {"*.cpp;*.h", "a.cpp", 1},
        {"*.cpp;*.h", "a.h", 1},
        {"*.cpp;*.h", "a.hpp", 0},
        // Blanks and tabs around a part are no part of it; empty parts are dropped.
        {" *.cpp ;\t*.h\t", "a.h", 1},
        {";;*.cpp;; ;", "a.cpp", 1},
        {" a.txt;", "A.TXT", 1},
        // Without ";" the filter is one pattern exactly as typed, blanks included.
        {" a.txt", "a.txt", 0},
        {" a.txt", " A.TXT", 1},
        {"a.txt ", "a.txt", 0},
        // Nothing but blanks and ";" lists nothing, as an empty filter.
        {"", "a", 0},
        {";", "a", 0},
        {" ;\t; ", " ", 0},
        // Each part in the one language: the suffix form with case, the general
        // form folded, digits for digits, a star stopping at its character.
        {"*.TXT;file1.txt", "file23.txt", 1},
        {"*.TXT;file1.txt", "notes.txt", 0},
        {"a*b;*.c", "axxb", 1},
        {"a*B;*.C", "axxb", 0},
        // A ";" always separates: a name holding one is found by a star alone.
        {"a;b.txt", "a;b.txt", 0},
        {"*;b.txt", "a;b.txt", 1},
        // Only the part after the last backslash is the name.
        {"*.h;a.txt", "docs\\A.TXT", 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string("filter \"") + row.text + "\" name \"" + row.name + "\"");
        EXPECT_EQ(CNamePatternList::NameFilter(row.text, NameEncoding::SingleByte).Matches(row.name), row.matches);
    }
}

TEST(CNamePatternList, ExclusionsAreTrimmedEvenWithoutASeparator)
{
    const Row rows[] = {
        {"", "anything", 0},
        {" ; ", " ", 0},
        {"node_modules", "node_modules", 1},
        {" node_modules\t", "node_modules", 1},
        {"*.tmp; node_modules ;.git", ".git", 1},
        {"*.tmp; node_modules ;.git", "x.tmp", 1},
        {"*.tmp; node_modules ;.git", "x.TMP", 0},
        {"*.tmp; node_modules ;.git", "Node_Modules", 1},
        {"*.tmp; node_modules ;.git", "node_modules2", 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string("exclusions \"") + row.text + "\" name \"" + row.name + "\"");
        const CNamePatternList list = CNamePatternList::Exclusions(row.text, NameEncoding::SingleByte);
        EXPECT_EQ(list.Matches(row.name), row.matches);
    }
    EXPECT_TRUE(CNamePatternList::Exclusions(" ;\t;", NameEncoding::SingleByte).IsEmpty());
    EXPECT_FALSE(CNamePatternList::Exclusions(".git", NameEncoding::SingleByte).IsEmpty());
}

// The star and "?" want two characters before ".txt": the name has one of
// three bytes.
TEST(CNamePatternList, EveryPatternMatchesInTheListsEncoding)
{
    const char* const name = "\xe6\x96\x87.txt";
    for (const char* text : {"*?.txt", "x;*?.txt"})
    {
        SCOPED_TRACE(text);
        EXPECT_FALSE(CNamePatternList::NameFilter(text, NameEncoding::Utf8).Matches(name));
        EXPECT_TRUE(CNamePatternList::NameFilter(text, NameEncoding::SingleByte).Matches(name));
        EXPECT_FALSE(CNamePatternList::Exclusions(text, NameEncoding::Utf8).Matches(name));
        EXPECT_TRUE(CNamePatternList::Exclusions(text, NameEncoding::SingleByte).Matches(name));
    }
}

} // namespace
