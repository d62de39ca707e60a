// Changing a file as the platform's writer changes it on Windows: only the
// lines of the keys set are written; every other byte stays. (For files laid
// out as the writer lays them out, the Windows tests compare the result with
// the profile calls' own, under Wine.)
#include <gtest/gtest.h>

#include "settings/IniText.h"

using namespace std::string_literals;

namespace
{

struct WriteCase
{
    const char* name;
    // A std::string and not a char pointer because the last row holds a NUL: with the s suffix on
    // its literals the bytes after the NUL still count, in the text given and in the comparison.
    std::string before;
    std::string after; // once Directory is "D" and Filter is "F"
};

TEST(CIniText, SetRewritesOnlyTheLinesOfTheKeysItSets)
{
    // Taking the "blanks around everything" row: "  [ s ]  " counts as section S, and its line "
    // directory  =  old  " becomes "directory=D", keeping the key's old letter case and the LF
    // that ended it. The Filter in the later [S] is not considered, so a new line goes into the
    // first section, after "foo" and before the blank line. An added line ends in CR LF whatever
    // its neighbours end in, which is why "Filter=F\r\n" stands among LF lines there and among CR
    // lines in a later row.
    const WriteCase rows[] = {
        {"no file", "", "[S]\r\nDirectory=D\r\nFilter=F\r\n"},
        {"other sections before and after, blank lines and a comment; LF ends",
         "[Other]\r\nX=1\r\n\r\n; comment\r\n[S]\r\nFilter=f\r\nExtra=e\r\n\r\n[After]\nY = 2 \nZ\n",
         "[Other]\r\nX=1\r\n\r\n; comment\r\n[S]\r\nFilter=F\r\nExtra=e\r\nDirectory=D\r\n\r\n[After]\nY = 2 \nZ\n"},
        {"blanks around everything, another letter case, nameless lines, a later section of the same name",
         "  [ s ]  \n  directory  =  old  \n=a\n=b\nfoo\n\n[S]\nFilter=second\n",
         "  [ s ]  \ndirectory=D\n=a\n=b\nfoo\nFilter=F\r\n\n[S]\nFilter=second\n"},
        {"lines before any section, no line end at the end",
         "top line\r\n[S]\r\nDirectory=x",
         "top line\r\n[S]\r\nDirectory=D\r\nFilter=F\r\n"},
        {"CR alone as line end", "[S]\rDirectory=x\r\r", "[S]\rDirectory=D\rFilter=F\r\n\r"},
        {"a header without its bracket, text after the bracket, an empty section name",
         "[S\r\nk=1\r\n[A] tail\r\n[]\r\nk2 = v = w\r\n",
         "[S\r\nk=1\r\n[A] tail\r\n[]\r\nk2 = v = w\r\n[S]\r\nDirectory=D\r\nFilter=F\r\n"},
        {"^Z is a blank around names and values",
         "[S]\r\n\x1A Directory\x1A=\x1A old \x1A\r\n",
         "[S]\r\nDirectory=D\r\nFilter=F\r\n"},
        {"a nameless entry is the section's last entry",
         "[S]\r\nA=1\r\n=x\r\n",
         "[S]\r\nA=1\r\n=x\r\nDirectory=D\r\nFilter=F\r\n"},
        {"bytes of another code page and a NUL",
         "[O]\r\nN=d\xE9j\xE0\r\nk\0ey=v\0alue\r\n[S]\r\n"s,
         "[O]\r\nN=d\xE9j\xE0\r\nk\0ey=v\0alue\r\n[S]\r\nDirectory=D\r\nFilter=F\r\n"s},
    };
    for (const WriteCase& row : rows)
    {
        SCOPED_TRACE(row.name);
        CIniText ini(row.before);
        // Both calls work on the same object, so the second starts from the first one's result.
        // With the empty text the first call has to create [S], and the second must find that
        // section and not add another.
        EXPECT_TRUE(ini.Set("S", "Directory", "D"));
        EXPECT_TRUE(ini.Set("S", "Filter", "F"));
        EXPECT_EQ(ini.Bytes(), row.after);
    }
}

TEST(CIniText, SettingTheValueAlreadyThereChangesNothing)
{
    CIniText ini("[S]\r\n  Directory =   D  \r\n\r\n");
    // Key names are compared without regard to case, so "directory" finds the line, and false
    // reports that there was nothing to write.
    EXPECT_FALSE(ini.Set("S", "directory", "D"));
    EXPECT_FALSE(ini.Set("S", "Directory", "  D  "))
        << "blanks around a written value are dropped, as a read drops them";
    // The line keeps its indent and its blanks around the value, although a rewrite would have
    // dropped them.
    EXPECT_EQ(ini.Bytes(), "[S]\r\n  Directory =   D  \r\n\r\n");
    // A different value rewrites the whole line: the indent and the blanks go, while the blank
    // line after it stays.
    EXPECT_TRUE(ini.Set("S", "Directory", "E"));
    EXPECT_EQ(ini.Bytes(), "[S]\r\nDirectory=E\r\n\r\n");
}

TEST(CIniText, FindReadsTheFirstSectionOfTheNameOnly)
{
    const CIniText ini("[s]\r\nA = 1 \r\nB\r\n[S]\r\nA=2\r\nC=3\r\n");
    // An ASSERT, as the next line dereferences the pointer and must not run on null.
    ASSERT_NE(ini.Find("S", "a"), nullptr);
    EXPECT_EQ(ini.Find("S", "a")->value, std::optional<std::string>("1"));
    ASSERT_NE(ini.Find("S", "B"), nullptr);
    // Null from Find means no such key, while an entry with an empty optional means the key is
    // there without a value.
    EXPECT_FALSE(ini.Find("S", "B")->value.has_value()) << "a line without \"=\" has no value";
    // C stands only in the second [S]; sections of the same name are not merged.
    EXPECT_EQ(ini.Find("S", "C"), nullptr);
    EXPECT_EQ(ini.Find("T", "A"), nullptr);
}

TEST(WithoutEnclosingQuotes, OnePairOfTheSameQuote)
{
    // A lone quote stays, since one character cannot both open and close. Different quotes at the
    // two ends make no pair, and of two nested pairs just the outer one goes.
    const std::pair<const char*, const char*> rows[] = {
        {"\"a b\"", "a b"},
        {"'a'", "a"},
        {"\"\"", ""},
        {"\"", "\""},
        {"\"a'", "\"a'"},
        {"a\"", "a\""},
        {"\"\"a\"\"", "\"a\""},
    };
    for (const auto& [value, read] : rows)
        EXPECT_EQ(WithoutEnclosingQuotes(value), read) << value;
}

} // namespace
