/*
 * Checks UTF-8 validation, cutting a text to a byte limit, and conversion between sequences and
 * code points. The table tests give exact answers for chosen bytes, including ill-formed ones. The
 * limit test instead checks Utf8PrefixLength by means of IsValidUtf8 and Utf8SequenceLength, so a
 * fault in either of those can show up there too. The last test sends each decoded code point back
 * through EncodeUtf8.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/Utf8.h"

namespace
{

struct ValidityCase
{
    const char* name;
    std::string text;
    bool valid;
};

// The overlong rows spell values that fit in fewer bytes: C0 AF would be 0x2F, and E0 9F BF would
// be 0x7FF. The last row's literal is split because a hex escape takes in every hex digit that
// follows, and 'a' is one.
const ValidityCase kValidityCases[] = {
    {"empty", "", true},
    {"ASCII with NUL", std::string("a\0b", 3), true},
    {"two to four bytes", "\xC3\xA9 \xD0\x96 \xE6\x97\xA5 \xF0\x9F\x98\x80", true},
    {"edges of the range", "\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xEF\xBF\xBF \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF", true},
    {"windows-1252 e acute", "caf\xE9", false},
    {"stray continuation", "a\x80", false},
    {"overlong two bytes", "\xC0\xAF", false},
    {"overlong three bytes", "\xE0\x9F\xBF", false},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
    {"surrogate", "\xED\xA0\x80", false},
    {"above U+10FFFF", "\xF4\x90\x80\x80", false},
    {"lead byte F5", "\xF5\x80\x80\x80", false},
    {"sequence cut short at the end", "ab\xE6\x97", false},
    {"sequence broken by ASCII",
     "\xE6"
     "a\xA5",
     false},
};

TEST(IsValidUtf8, TellsWellFormedTexts)
{
    for (const ValidityCase& row : kValidityCases)
        EXPECT_EQ(IsValidUtf8(row.text.data(), row.text.size()), row.valid) << row.name;
}

struct PrefixCase
{
    const char* name;
    std::string text;
    // May exceed the text's size; the prefix is then the whole text, as in the row with "ab" and
    // 10.
    size_t maxBytes;
    size_t prefix;
};

// A limit inside a well-formed sequence falls back to the sequence's start: "ab" and a three-byte
// character cut at 4 give 2. Bytes that form no valid sequence count singly, so "a", E6, "b" cut
// at 3 stays 3. This also holds for a sequence that the text itself ends too early.
const PrefixCase kPrefixCases[] = {
    {"fits whole", "\xE6\x97\xA5\xE6\x97\xA5", 6, 6},
    {"fits with room", "ab", 10, 2},
    {"ASCII cut anywhere", "abcdef", 4, 4},
    {"cut at a boundary",
     "a\xC3\xA9"
     "b",
     3,
     3},
    {"inside two bytes", "a\xC3\xA9", 2, 1},
    {"after the lead of three", "ab\xE6\x97\xA5", 3, 2},
    {"before the last of three", "ab\xE6\x97\xA5", 4, 2},
    {"inside four bytes, each place", "\xF0\x9F\x98\x80", 3, 0},
    {"inside four bytes, one byte", "\xF0\x9F\x98\x80", 1, 0},
    {"nothing at all", "\xC3\xA9", 0, 0},
    {"windows-1252 bytes stand alone", "caf\xE9\xE9", 4, 4},
    {"stray continuations stand alone", "a\x80\x80\x80\x80", 3, 3},
    {"an invalid lead holds nothing back",
     "a\xE6"
     "b\x80",
     3,
     3},
    {"a lead whose sequence is short", "a\xE6\x97", 2, 2},
    {"continuation after a whole sequence", "\xC3\xA9\x80", 2, 2},
};

TEST(Utf8PrefixLength, NeverEndsInsideASequence)
{
    for (const PrefixCase& row : kPrefixCases)
        EXPECT_EQ(Utf8PrefixLength(row.text.data(), row.text.size(), row.maxBytes), row.prefix) << row.name;
}

// Every limit over a text of one- to four-byte characters: the prefix stays
// valid and is the longest that is.
TEST(Utf8PrefixLength, IsTheLongestValidOneForEveryLimit)
{
    const std::string text = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80"
                             "b\xD0\x96\xE6\x97\xA5";
    // Both ends are included, from a limit of 0, which leaves nothing, to the full 16 bytes.
    for (size_t limit = 0; limit <= text.size(); ++limit)
    {
        const size_t prefix = Utf8PrefixLength(text.data(), text.size(), limit);
        EXPECT_LE(prefix, limit);
        EXPECT_TRUE(IsValidUtf8(text.data(), prefix)) << limit;
        // The next whole character must not fit: with limit 5 the prefix is 3, and the three-byte
        // character after it would reach 6. At the text's end there is no next character to
        // measure.
        if (prefix < text.size())
        {
            EXPECT_GT(prefix + Utf8SequenceLength(text.data() + prefix, text.size() - prefix), limit) << limit;
        }
    }
}

} // namespace

namespace
{

// Each valid sequence decodes to its code point and encodes back to itself;
// an ill-formed one decodes to nothing.
TEST(DecodeUtf8, DecodesEachWellFormedSequenceAndEncodesItBack)
{
    const struct
    {
        std::string bytes;
        // 0 can serve as the mark because no row holds the NUL character.
        char32_t codePoint; // 0: ill-formed
    } rows[] = {
        {"A", U'A'},
        {"\xC2\x80", 0x80},
        {"\xC3\xA9", 0xE9},
        {"\xDF\xBF", 0x7FF},
        {"\xE0\xA0\x80", 0x800},
        {"\xE2\x84\xAA", 0x212A},
        {"\xEF\xBF\xBF", 0xFFFF},
        {"\xF0\x90\x80\x80", 0x10000},
        {"\xF0\x9D\x90\x80", 0x1D400},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
        {"\xC0\xAF", 0},
        {"\xED\xA0\x80", 0},
        {"\xE2\x84", 0},
        {"\x80", 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.bytes);
        // Starting from 0 lets the same comparison serve ill-formed rows, where decoded must still
        // be 0 after the call.
        char32_t decoded = 0;
        const size_t length = DecodeUtf8(row.bytes.data(), row.bytes.size(), decoded);
        // Each row holds exactly one sequence, so success consumes all of it; a length of 0
        // reports failure.
        EXPECT_EQ(row.codePoint ? row.bytes.size() : 0, length);
        EXPECT_EQ(row.codePoint, decoded);
        if (row.codePoint)
        {
            EXPECT_EQ(row.bytes, EncodeUtf8(row.codePoint));
        }
    }
}

} // namespace
