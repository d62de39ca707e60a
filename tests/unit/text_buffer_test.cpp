/*
 * Exercises CTextBuffer, a move-only owner of a character array, and the free text functions that
 * go with it. Most tests run a table of inputs through one operation on a fresh buffer and compare
 * the resulting text. Several also compare the pointer from Text() before and after, to pin when
 * an operation must keep its array. Further cases cover a buffer left without an array by a move,
 * arguments that point into the buffer's own text, and null arguments.
 */
#include "text/TextBuffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

static_assert(!std::is_copy_constructible_v<CTextBuffer>, "an array belongs to one buffer");
static_assert(!std::is_copy_assignable_v<CTextBuffer>, "an array belongs to one buffer");
// A vector cannot fall back to copying this type, so only a move that cannot throw lets it keep
// its contents intact if growing fails.
static_assert(std::is_nothrow_move_constructible_v<CTextBuffer>);
static_assert(std::is_nothrow_move_assignable_v<CTextBuffer>);

namespace
{

// Building a std::string from a null pointer is undefined, so null is shown as a word, which also
// tells it apart from "" in a trace.
std::string Show(const char* s)
{
    return s ? "\"" + std::string(s) + "\"" : "null";
}

// A buffer without an array, as a move leaves one.
CTextBuffer ArrayLess()
{
    // The array passes to taker and goes away with it at the end of the function, while source is
    // returned without one.
    CTextBuffer source("abc");
    CTextBuffer taker(std::move(source));
    return source;
}

} // namespace

TEST(CTextBuffer, ConstructionOwnsAnExactCopy)
{
    CTextBuffer empty;
    EXPECT_TRUE(empty.HasArray());
    EXPECT_STREQ("", empty.Text());
    EXPECT_EQ(0, empty.GetLength());

    // Null gives an empty text with an array, unlike the array-less state that a move leaves.
    CTextBuffer fromNull(nullptr);
    EXPECT_TRUE(fromNull.HasArray());
    EXPECT_EQ(0, fromNull.GetLength());

    char source[] = "path\\file";
    CTextBuffer copy(source);
    // Changing the source after construction shows that the buffer holds its own characters.
    source[0] = 'X';
    EXPECT_STREQ("path\\file", copy.Text());
    EXPECT_EQ(9, copy.GetLength());
}

TEST(CTextBuffer, MoveHandsOverTheArray)
{
    CTextBuffer source("abc");
    // The same address turning up in the new owner proves that the characters were not copied.
    const char* array = source.Text();
    CTextBuffer moved(std::move(source));
    EXPECT_EQ(array, moved.Text());
    EXPECT_FALSE(source.HasArray());
    // Text() still yields a readable empty string here, so callers need no null check after a
    // move.
    EXPECT_STREQ("", source.Text());

    // The target already holds a text, so this also covers replacing an array by move assignment.
    CTextBuffer target("old");
    target = std::move(moved);
    EXPECT_EQ(array, target.Text());
    EXPECT_FALSE(moved.HasArray());
}

TEST(CTextBuffer, EveryOperationIsSafeWithoutAnArray)
{
    struct Row
    {
        const char* operation;
        std::function<void(CTextBuffer&)> apply;
        const char* expected;
    };
    // InsertAt at position 2 of an empty text first fills columns 0 and 1 with blanks, giving "
    // z". Inserting only blanks there leaves the text empty.
    const Row rows[] = {
        {"GetLength", [](CTextBuffer& b) { EXPECT_EQ(0, b.GetLength()); }, ""},
        {"Trim", [](CTextBuffer& b) { b.Trim(); }, ""},
        {"RemoveAt", [](CTextBuffer& b) { b.RemoveAt(0, 5); }, ""},
        {"CutOut", [](CTextBuffer& b) { EXPECT_STREQ("", b.CutOut(0, 2)->Text()); }, ""},
        {"ReplaceAll", [](CTextBuffer& b) { EXPECT_EQ(0, b.ReplaceAll("a", "b")); }, ""},
        {"Assign null", [](CTextBuffer& b) { b.Assign(nullptr); }, ""},
        {"Assign empty", [](CTextBuffer& b) { b.Assign(""); }, ""},
        {"Assign", [](CTextBuffer& b) { b.Assign("abc"); }, "abc"},
        {"AssignN", [](CTextBuffer& b) { EXPECT_TRUE(b.AssignN("abc", 2)); }, "ab"},
        {"Append", [](CTextBuffer& b) { EXPECT_TRUE(b.Append("x")); }, "x"},
        {"InsertAt start", [](CTextBuffer& b) { b.InsertAt(0, "z", 0); }, "z"},
        {"InsertAt past end", [](CTextBuffer& b) { b.InsertAt(2, "z", 0); }, "  z"},
        {"InsertAt blanks", [](CTextBuffer& b) { b.InsertAt(2, "  ", 0); }, ""},
        {"directory", [](CTextBuffer& b) { EXPECT_TRUE(b.AssignDirectoryPart("C:\\a.txt")); }, "C:\\"},
        {"no extension", [](CTextBuffer& b) { EXPECT_TRUE(b.AssignExtensionPart("C:\\a")); }, ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.operation);
        CTextBuffer buffer = ArrayLess();
        // Without this check the rows could pass on an ordinary empty buffer and prove nothing
        // about the missing array.
        ASSERT_FALSE(buffer.HasArray());
        row.apply(buffer);
        EXPECT_STREQ(row.expected, buffer.Text());
        EXPECT_EQ(static_cast<int>(std::string(row.expected).size()), buffer.GetLength());
    }
}

TEST(CTextBuffer, AssignCopiesAndEmptiesInPlace)
{
    CTextBuffer buffer("abc");
    const char* array = buffer.Text();
    EXPECT_EQ(&buffer, &buffer.Assign("abc"));
    EXPECT_EQ(array, buffer.Text()) << "an equal text needs no new array";

    // Null empties the text but keeps the array, so this call does not bring back the state a move
    // leaves.
    buffer.Assign(nullptr);
    EXPECT_STREQ("", buffer.Text());
    EXPECT_EQ(array, buffer.Text());

    buffer.Assign("longer text");
    EXPECT_STREQ("longer text", buffer.Text());
    // The longer text may have needed another array, so the address is taken again before the next
    // comparison.
    array = buffer.Text();
    buffer.Assign("");
    EXPECT_STREQ("", buffer.Text());
    EXPECT_EQ(array, buffer.Text());
}

TEST(CTextBuffer, AssignNTakesAtMostNCharacters)
{
    struct Row
    {
        const char* source;
        int count;
        bool result;
        const char* expected;
    };
    // A refused call, with a null source or a count of 0 or less, leaves the old text. An empty
    // source with a positive count succeeds and empties the buffer.
    const Row rows[] = {
        {"abc", 2, true, "ab"},
        {"ab", 5, true, "ab"},
        {"", 3, true, ""},
        {"abc", 0, false, "old"},
        {"abc", -4, false, "old"},
        {nullptr, 3, false, "old"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(Show(row.source) + " n=" + std::to_string(row.count));
        CTextBuffer buffer("old");
        EXPECT_EQ(row.result, buffer.AssignN(row.source, row.count));
        EXPECT_STREQ(row.expected, buffer.Text());
    }
}

TEST(CTextBuffer, AssignNReadsNoFurtherThanN)
{
    // Exactly two bytes on the heap, no terminator: ASan reports any overread.
    std::unique_ptr<char[]> unterminated(new char[2]{'a', 'b'});
    CTextBuffer buffer;
    EXPECT_TRUE(buffer.AssignN(unterminated.get(), 2));
    EXPECT_STREQ("ab", buffer.Text());
}

TEST(CTextBuffer, AppendAddsAtTheEnd)
{
    CTextBuffer buffer("abc");
    // Null is refused with false, while an empty text further down counts as a successful append.
    EXPECT_FALSE(buffer.Append(nullptr));
    EXPECT_STREQ("abc", buffer.Text());
    EXPECT_TRUE(buffer.Append("de"));
    EXPECT_TRUE(buffer.Append(""));
    EXPECT_STREQ("abcde", buffer.Text());
    EXPECT_EQ(5, buffer.GetLength());
}

TEST(CTextBuffer, AppendAcceptsItsOwnText)
{
    CTextBuffer buffer("ab");
    // The argument points into the array being extended, so its characters must be copied before
    // that array is overwritten or released. Text() + 3 of "abab" is the final "b", hence "ababb".
    EXPECT_TRUE(buffer.Append(buffer.Text()));
    EXPECT_STREQ("abab", buffer.Text());
    EXPECT_TRUE(buffer.Append(buffer.Text() + 3));
    EXPECT_STREQ("ababb", buffer.Text());
}

TEST(CTextBuffer, InsertAtPlacesTextInColumns)
{
    struct Row
    {
        int pos;
        const char* text;
        int count;
        const char* expected;
    };
    // A count of 0 inserts the whole text; another count sets the width, so "X" in 3 columns
    // becomes "X  " and "XYZ" in 2 becomes "XY". From the end onwards, blanks fill the gap and
    // trailing blanks are dropped: "Z" in 6 columns at position 4 gives just "abc Z". A null text
    // inserts nothing, even with a count, whereas an empty one still inserts its blanks.
    const Row rows[] = {
        {1, "XY", 0, "aXYbc"},
        {1, "X", 3, "aX  bc"},
        {1, "XYZ", 2, "aXYbc"},
        {0, "Q", 0, "Qabc"},
        {1, "", 0, "abc"},
        {1, "", 2, "a  bc"},
        {1, nullptr, 2, "abc"},
        {3, "Z", 0, "abcZ"},
        {5, "Z  ", 0, "abc  Z"},
        {5, "   ", 0, "abc"},
        {5, "", 0, "abc"},
        {3, "\tZ ", 0, "abc\tZ"},
        {4, "ab c ", 2, "abc ab"},
        {4, "Z", 6, "abc Z"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE("pos=" + std::to_string(row.pos) + " text=" + Show(row.text) + " n=" + std::to_string(row.count));
        CTextBuffer buffer("abc");
        buffer.InsertAt(row.pos, row.text, row.count);
        EXPECT_STREQ(row.expected, buffer.Text());
    }
}

TEST(CTextBuffer, InsertAtAcceptsItsOwnText)
{
    CTextBuffer buffer("abc");
    // Inserting "abc" after the first character gives a + abc + bc, six characters. Position 8
    // then lies two past the end, which explains the two blanks in the next result.
    buffer.InsertAt(1, buffer.Text(), 0);
    EXPECT_STREQ("aabcbc", buffer.Text());
    buffer.InsertAt(8, buffer.Text(), 0);
    EXPECT_STREQ("aabcbc  aabcbc", buffer.Text());
}

TEST(CTextBuffer, RemoveAtShortensInPlace)
{
    struct Row
    {
        const char* text;
        int pos;
        int count;
        const char* expected;
    };
    // A count that runs past the end is cut to what is left, and a position at or past the end
    // removes nothing.
    const Row rows[] = {
        {"abc", 1, 10, "a"},
        {"abc", 3, 1, "abc"},
        {"abc", 7, 1, "abc"},
        {"abcde", 1, 2, "ade"},
        {"abc", 2, 1, "ab"},
        {"abc", 0, 3, ""},
        {"abc", 1, 0, "abc"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.text) + " pos=" + std::to_string(row.pos) + " count=" + std::to_string(row.count));
        CTextBuffer buffer(row.text);
        const char* array = buffer.Text();
        buffer.RemoveAt(row.pos, row.count);
        EXPECT_STREQ(row.expected, buffer.Text());
        // Removal closes the gap within the array, so the address must not change.
        EXPECT_EQ(array, buffer.Text());
    }
}

TEST(CTextBuffer, CutOutMovesARunIntoANewBuffer)
{
    struct Row
    {
        int pos;
        int count;
        const char* cut;
        const char* left;
    };
    // A negative count takes everything from the position to the end. At or past the end, or with
    // a count of 0, the cut is empty and the source stays whole.
    const Row rows[] = {
        {1, 2, "bc", "ade"},
        {1, -1, "bcde", "a"},
        {3, 10, "de", "abc"},
        {0, 5, "abcde", ""},
        {2, 0, "", "abcde"},
        {5, 2, "", "abcde"},
        {9, -1, "", "abcde"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE("pos=" + std::to_string(row.pos) + " count=" + std::to_string(row.count));
        CTextBuffer buffer("abcde");
        // The caller owns the returned buffer, which exists even when nothing was cut, so it can
        // be used without a null check.
        std::unique_ptr<CTextBuffer> cut = buffer.CutOut(row.pos, row.count);
        ASSERT_NE(nullptr, cut);
        EXPECT_STREQ(row.cut, cut->Text());
        EXPECT_STREQ(row.left, buffer.Text());
        EXPECT_EQ(static_cast<int>(std::string(row.left).size()), buffer.GetLength());
    }
}

TEST(CTextBuffer, ReplaceAllReplacesEachOccurrenceOnce)
{
    struct Row
    {
        const char* text;
        const char* find;
        const char* replacement;
        int count;
        const char* expected;
    };
    // The search goes on behind each replacement and never rereads it, so turning "a" into "aa" in
    // "aaa" ends after 3 with six letters. Matches do not overlap: "aaa" holds "aa" once and its
    // last "a" stays. A null replacement deletes like an empty one, and a null or empty search
    // text matches nothing.
    const Row rows[] = {
        {"a//b", "/", "\\", 2, "a\\\\b"},
        {"2/9/2024", "/", ",", 2, "2,9,2024"},
        {"xxxx", "xx", "x", 2, "xx"},
        {"aaa", "a", "aa", 3, "aaaaaa"},
        {"abab", "ab", "abab", 2, "abababab"},
        {"aaaa", "aa", "b", 2, "bb"},
        {"aaa", "aa", "b", 1, "ba"},
        {"a.b.c", ".", nullptr, 2, "abc"},
        {"a.b.c", ".", "", 2, "abc"},
        {"xax", "x", "y  ", 2, "y  ay  "},
        {"abc", "d", "e", 0, "abc"},
        {"abc", "abcd", "e", 0, "abc"},
        {"abc", "", "x", 0, "abc"},
        {"abc", nullptr, "x", 0, "abc"},
        {"", "a", "b", 0, ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.text) + ": " + Show(row.find) + " -> " + Show(row.replacement));
        CTextBuffer buffer(row.text);
        EXPECT_EQ(row.count, buffer.ReplaceAll(row.find, row.replacement));
        EXPECT_STREQ(row.expected, buffer.Text());
    }
}

TEST(CTextBuffer, ReplaceAllOfEqualLengthWritesInPlace)
{
    // Find and replacement are one byte each, so the length stays and no new array is needed.
    CTextBuffer buffer("a/b/c");
    const char* array = buffer.Text();
    EXPECT_EQ(2, buffer.ReplaceAll("/", "\\"));
    EXPECT_STREQ("a\\b\\c", buffer.Text());
    EXPECT_EQ(array, buffer.Text());
}

TEST(CTextBuffer, ReplaceAllStopsAfter32767Replacements)
{
    struct Row
    {
        const char* replacement;
    };
    // The three replacements keep the length, triple it and delete, so the limit is checked
    // whether the text stays, grows or shrinks.
    const Row rows[] = {{"y"}, {"y  "}, {""}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(Show(row.replacement));
        CTextBuffer buffer(std::string(40000, 'x').c_str());
        EXPECT_EQ(32767, buffer.ReplaceAll("x", row.replacement));

        std::string expected;
        for (int i = 0; i < 32767; ++i)
            expected += row.replacement;
        // 40000 - 32767 = 7233 characters lie beyond the limit and stay as they were.
        expected += std::string(7233, 'x');
        EXPECT_EQ(expected, buffer.Text());
        EXPECT_EQ(static_cast<int>(expected.size()), buffer.GetLength());
    }
}

TEST(CTextBuffer, TrimCutsAtTheFirstLineBreakAndStripsBlanks)
{
    struct Row
    {
        const char* text;
        const char* expected;
    };
    // The cut at the first \r or \n comes into play before the blanks at the end: "  ab\t \r\ncd"
    // is reduced to "  ab\t " and then to "ab". A text that starts with a line break therefore
    // ends up empty, whatever follows it.
    const Row rows[] = {
        {"  ab\t \r\ncd", "ab"},
        {" \t \t", ""},
        {"\nabc", ""},
        {"a\rb\nc", "a"},
        {"\tx y\t", "x y"},
        {"abc", "abc"},
        {"", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(Show(row.text));
        CTextBuffer buffer(row.text);
        // The address must stay the same even when leading blanks go, so the text has to be
        // shifted to the front of its array.
        const char* array = buffer.Text();
        buffer.Trim();
        EXPECT_STREQ(row.expected, buffer.Text());
        EXPECT_EQ(array, buffer.Text());
    }
}

TEST(CTextBuffer, AssignPathPartTakesDirectoryOrExtension)
{
    struct Row
    {
        const char* path;
        const char* directory;
        const char* extension;
    };
    // The directory runs through the last backslash, or through the colon in "C:file.txt", and
    // keeps that character. The extension starts at a dot within the name and ends before a blank
    // or tab, so "b.tar gz" gives ".tar". A dot that begins the name or lies in a folder, as in
    // "a.b\\c", starts no extension. Leading blanks are skipped.
    const Row rows[] = {
        {"C:\\dir.old\\file.txt", "C:\\dir.old\\", ".txt"},
        {"C:\\a\\b.tar gz", "C:\\a\\", ".tar"},
        {"C:\\a\\b.txt\tc", "C:\\a\\", ".txt"},
        {"file.txt", "", ".txt"},
        {"C:file.txt", "C:", ".txt"},
        {"C:\\a\\.profile", "C:\\a\\", ""},
        {"C:\\a\\noext", "C:\\a\\", ""},
        {"  C:\\x\\y.ini", "C:\\x\\", ".ini"},
        {"C:\\Users\\Public\\Documents\\Sorvane\\Sorvane.ini", "C:\\Users\\Public\\Documents\\Sorvane\\", ".ini"},
        {"a.b\\c", "a.b\\", ""},
        {"a.b", "", ".b"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path);
        CTextBuffer buffer("old");
        // Both calls return true even when the part is absent; the buffer is then empty instead of
        // keeping its old text.
        EXPECT_TRUE(buffer.AssignDirectoryPart(row.path));
        EXPECT_STREQ(row.directory, buffer.Text());
        EXPECT_TRUE(buffer.AssignExtensionPart(row.path));
        EXPECT_STREQ(row.extension, buffer.Text());
    }
}

TEST(CTextBuffer, AssignPathPartRefusesBlankPaths)
{
    // A path with nothing but blanks, or none at all, is refused with false, unlike a real path
    // that merely lacks the part.
    const char* const paths[] = {"   ", "\t ", "", nullptr};
    for (const char* path : paths)
    {
        SCOPED_TRACE(Show(path));
        CTextBuffer buffer("old");
        EXPECT_FALSE(buffer.AssignDirectoryPart(path));
        EXPECT_STREQ("old", buffer.Text());
        EXPECT_FALSE(buffer.AssignExtensionPart(path));
        EXPECT_STREQ("old", buffer.Text());
    }
}

TEST(CTextBuffer, AssignPathPartAcceptsItsOwnText)
{
    CTextBuffer buffer("C:\\Sorvane\\Sorvane.ini");
    // The path is the very array the result goes into, so it must be read before being
    // overwritten.
    EXPECT_TRUE(buffer.AssignDirectoryPart(buffer.Text()));
    EXPECT_STREQ("C:\\Sorvane\\", buffer.Text());

    CTextBuffer file("C:\\a\\notes.txt");
    const char* array = file.Text();
    EXPECT_TRUE(file.AssignExtensionPart("C:\\a\\notes"));
    EXPECT_STREQ("", file.Text());
    EXPECT_EQ(array, file.Text()) << "an absent part empties in place";
}

TEST(TextEqualsIgnoringCase, FoldsOnlyTheLettersAToZ)
{
    struct Row
    {
        const char* a;
        const char* b;
        bool expected;
    };
    // "{" and "[" differ only in bit 0x20, as do "`" and "@" or 0xE9 and 0xC9. Folding by that bit
    // alone would wrongly call them equal. Two nulls are equal, but null does not equal a text.
    const Row rows[] = {
        {"abc", "ABD", false},
        {"abc", "ABC", true},
        {"abc", "abc", true},
        {"ab", "abc", false},
        {"abc", "ab", false},
        {"", "", true},
        {nullptr, nullptr, true},
        {"a", nullptr, false},
        {nullptr, "a", false},
        // Only a-z fold: neighbours of the letters and bytes above 127 stay.
        {"{", "[", false},
        {"`", "@", false},
        {"\xe9", "\xc9", false},
        {"\xe9", "\xe9", true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(Show(row.a) + " " + Show(row.b));
        EXPECT_EQ(row.expected, TextEqualsIgnoringCase(row.a, row.b));
    }
}

TEST(TextStartsWith, ComparesThePrefixByteForByte)
{
    struct Row
    {
        const char* text;
        const char* prefix;
        bool expected;
    };
    // An empty prefix fits any text given here, but a null on either side fails. Two nulls give
    // false too, unlike in TextEqualsIgnoringCase.
    const Row rows[] = {
        {"abc", "ab", true},
        {"abc", "abc", true},
        {"ab", "abc", false},
        {"abc", "ABC", false},
        {"abc", "", true},
        {"", "", true},
        {"abd", "abc", false},
        {"\xe9x", "\xe9", true},
        {nullptr, "a", false},
        {"a", nullptr, false},
        {nullptr, nullptr, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(Show(row.text) + " " + Show(row.prefix));
        EXPECT_EQ(row.expected, TextStartsWith(row.text, row.prefix));
    }
}

TEST(TextFind, GivesTheFirstOccurrenceOrNull)
{
    struct Row
    {
        const char* text;
        const char* find;
        int offset; // -1: not found
    };
    // An empty search text is found at the end, offset 3 in "abc", where strstr would return the
    // start.
    const Row rows[] = {
        {"abcabc", "ca", 2},
        {"ab", "abc", -1},
        {"abc", "", 3},
        {"", "", 0},
        {"abc", "abc", 0},
        {"aab", "ab", 1},
        {"abc", "bd", -1},
        {"abc", "C", -1},
        {nullptr, "a", -1},
        {"a", nullptr, -1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(Show(row.text) + " " + Show(row.find));
        const char* hit = TextFind(row.text, row.find);
        // Rows with a null text have offset -1, so the addition below never works on a null
        // pointer.
        if (row.offset < 0)
            EXPECT_EQ(nullptr, hit);
        else
            EXPECT_EQ(row.text + row.offset, hit);
    }
}

TEST(TextLength, CountsBytesAndIsBlankSeesOnlyBlanksAndTabs)
{
    struct Row
    {
        const char* text;
        int length;
        bool blank;
    };
    // Null counts as blank with length 0, so callers can treat it like an empty text. A line break
    // is not blank, though Trim would cut there.
    const Row rows[] = {
        {" a\tb ", 5, false},
        {" \t", 2, true},
        {"", 0, true},
        {nullptr, 0, true},
        {"\n", 1, false},
        {"x", 1, false},
        {" \t \t", 4, true},
        {" KB ", 4, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(Show(row.text));
        EXPECT_EQ(row.length, TextLength(row.text));
        EXPECT_EQ(row.blank, IsBlank(row.text));
    }
}
