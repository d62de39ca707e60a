/*
 * Runs the SSE2 and AVX2 counting functions on hand-worked rows, on a text planted at every
 * offset, and on random buffers judged by a byte-by-byte reference. Each test body runs once per
 * Scanner; the fixture's Count builds a SearchNeedle from the text and calls the scanner through a
 * function pointer, so the bodies never name an instruction set. Occurrences may overlap, and they
 * start either at any byte or only at even offsets from the buffer's beginning. A processor
 * without AVX2 skips the second run of each test.
 */
#include "actions/TextOccurrences.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{

// The plain comparison at every start position of the kind asked for.
size_t ReferenceCount(const std::vector<unsigned char>& data, const std::vector<unsigned char>& text,
                      StartPositions positions)
{
    // An empty text would otherwise match at every position and once more at the end, four times
    // in "abc"; the scanners are expected to return 0 for it.
    if (text.empty() || text.size() > data.size())
        return 0;
    const size_t step = positions == StartPositions::Even ? 2 : 1;
    size_t count = 0;
    // Stepping by the position unit, not by the text's length, counts overlaps: "aa" in "aaaa" is
    // found at 0, 1 and 2, or at 0 and 2 when only even positions count.
    for (size_t p = 0; p + text.size() <= data.size(); p += step)
        if (std::memcmp(data.data() + p, text.data(), text.size()) == 0)
            ++count;
    return count;
}

std::vector<unsigned char> Bytes(const std::string& s)
{
    return std::vector<unsigned char>(s.begin(), s.end());
}

struct Scanner
{
    const char* name;
    // Both scanners share this signature, and SetUp compares the pointer to tell which one is
    // under test.
    size_t (*count)(const unsigned char*, size_t, const SearchNeedle&, StartPositions);
};

// gtest finds this by argument-dependent lookup, so it has to stay in Scanner's namespace; without
// it a parameter prints as raw bytes.
void PrintTo(const Scanner& scanner, std::ostream* out)
{
    *out << scanner.name;
}

// Every test runs on the SSE2 and the AVX2 scanner alike, whichever of them
// CountOccurrences picks on this machine.
class CountOccurrences : public ::testing::TestWithParam<Scanner>
{
protected:
    // A skip in SetUp keeps the test body from running, so no AVX2 instruction is reached on a
    // processor that would fault on it.
    void SetUp() override
    {
        if (GetParam().count == &CountOccurrencesAvx2 && !ProcessorHasAvx2())
            GTEST_SKIP() << "no AVX2 on this processor";
    }

    size_t Count(const std::vector<unsigned char>& data, const std::vector<unsigned char>& text,
                 StartPositions positions = StartPositions::Every) const
    {
        // The needle is a temporary that lives until the full expression ends, so it outlasts the
        // scan. For an empty vector the pointer may be null, with size 0.
        return GetParam().count(data.data(), data.size(), MakeSearchNeedle(text.data(), text.size()), positions);
    }
    // Exactly sized heap copies, so a read past either end is caught by ASan.
    size_t Count(const std::string& data, const std::string& text,
                 StartPositions positions = StartPositions::Every) const
    {
        return Count(Bytes(data), Bytes(text), positions);
    }
};

// The last argument names the runs by scanner, as in Scanners/CountOccurrences.Cases/sse2, instead
// of by index; gtest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Scanners, CountOccurrences,
                         ::testing::Values(Scanner{"sse2", &CountOccurrencesSse2},
                                           Scanner{"avx2", &CountOccurrencesAvx2}),
                         [](const ::testing::TestParamInfo<Scanner>& info) { return std::string(info.param.name); });

TEST_P(CountOccurrences, Cases)
{
    // 37 bytes put the text behind the first 32-byte stretch and at an odd offset.
    const std::string padding(37, '.');
    struct Row
    {
        const char* name;
        std::string data;
        std::string text;
        size_t expected;
        StartPositions positions = StartPositions::Every;
    };
    // The length is given because construction from a plain literal would stop at the first NUL
    // and leave just "a".
    const std::string utf16Ab("a\0b\0", 4);
    // Overlapping runs give size - length + 1 matches: 100 - 10 + 1 = 91, and 8 - 3 + 1 = 6 for
    // the zero bytes. In the row for even positions only, the text stands at 0 and 5, and 5 is
    // odd, so 1 is expected. In the row across blocks it starts at 14, 17 and 30, the first
    // crossing byte 16 and the last byte 32.
    const Row rows[] = {
        {"file equal to the text", "abc", "abc", 1},
        {"file one byte shorter than the text", "ab", "abc", 0},
        {"empty file", "", "a", 0},
        {"empty text", "abc", "", 0},
        {"overlapping pairs", "aaaa", "aa", 3},
        {"overlapping in a long run", std::string(100, 'a'), std::string(10, 'a'), 91},
        {"single byte everywhere", std::string(40, 'a'), "a", 40},
        {"text at the very end", padding + "xyz", "xyz", 1},
        {"text at the very start", "xyz" + padding, "xyz", 1},
        {"last byte differs", padding + "abd" + padding, "abc", 0},
        {"first byte differs", padding + "Xbc" + padding, "abc", 0},
        {"middle byte differs", padding + "aXc" + padding, "abc", 0},
        {"case matters", "ABC abc", "ABC", 1},
        {"upper case text, lower case file", "abc", "ABC", 0},
        {"blanks around the text are searched", "axb a x b", " x ", 1},
        {"blanks around the text, none in the file", "axbxc", " x ", 0},
        {"high bytes and NUL", std::string("\xff\x00\x80\xff\x00\x80", 6), std::string("\x00\x80", 2), 2},
        {"occurrences across 16-byte blocks", std::string(14, '.') + "abcabc" + std::string(10, '.') + "abc", "abc", 3},
        {"long text", padding + std::string(1022, 'q') + padding, std::string(1022, 'q'), 1},
        // Texts with zero bytes, as UTF-16 stores Latin letters.
        {"UTF-16 text among others", padding + utf16Ab + "x" + utf16Ab + padding, utf16Ab, 2},
        {"only its letters equal", padding + "a\1b\1" + padding, utf16Ab, 0},
        {"zeros between the letters differ", padding + std::string("a\0c\0", 4) + padding, utf16Ab, 0},
        {"even positions only", std::string("a\0b\0.a\0b\0", 9), utf16Ab, 1, StartPositions::Even},
        {"overlapping at even positions",
         std::string("a\0a\0a\0", 6),
         std::string("a\0a\0", 4),
         2,
         StartPositions::Even},
        {"one character at every even position", std::string(64, 'a'), "aa", 32, StartPositions::Even},
        {"all zero bytes", std::string(8, '\0'), std::string(3, '\0'), 6},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.expected, Count(row.data, row.text, row.positions));
    }
}

// Every start position and length around the vectors' and blocks' edges,
// for texts that begin and end with their probes and for texts whose zero
// bytes at either end move the probes inwards; at even positions only an
// occurrence at an even offset counts.
TEST_P(CountOccurrences, FindsATextAtEveryPositionAndLength)
{
    for (const StartPositions positions : {StartPositions::Every, StartPositions::Even})
    {
        for (const size_t zeros : {size_t{0}, size_t{1}})
        {
            // With a zero byte at each end the shortest text is 3 bytes, which leaves one byte
            // between them that isn't zero.
            for (size_t length = 1 + 2 * zeros; length <= 40; ++length)
            {
                // A size of length + n has n + 1 start positions, so these sizes fall just below,
                // on and above multiples of 16, 32 and 64 positions.
                for (size_t size : {length,
                                    length + 15,
                                    length + 16,
                                    length + 17,
                                    length + 31,
                                    length + 32,
                                    length + 33,
                                    size_t{83},
                                    length + 63,
                                    length + 64,
                                    length + 65,
                                    length + 127,
                                    length + 129,
                                    size_t{150}})
                {
                    if (size < length)
                        continue;
                    // Length 5 gives "fqqql" without zeros and NUL, f, q, l, NUL with them. At the
                    // shortest lengths both marks share one byte and 'l' wins.
                    std::string text(length, 'q');
                    text[zeros] = 'f';
                    text[length - 1 - zeros] = 'l';
                    if (zeros)
                        text.front() = text.back() = '\0';
                    for (size_t at = 0; at + length <= size; ++at)
                    {
                        std::string data(size, '.');
                        data.replace(at, length, text);
                        // The text holds no '.', and any window other than the planted one covers
                        // at least one, so the planted copy is the sole match.
                        const size_t expected = positions == StartPositions::Even && at % 2 ? 0 : 1;
                        ASSERT_EQ(expected, Count(data, text, positions))
                            << "length " << length << " size " << size << " at " << at << " zeros " << zeros;
                    }
                }
            }
        }
    }
}

// Random buffers over small alphabets (0xFE, 0xFF, 0x00, 0x01), so that
// partial matches are frequent and zero bytes move the probes.
TEST_P(CountOccurrences, AgreesWithThePlainComparisonOnRandomBuffers)
{
    // The fixed seed and the standard's fixed mt19937 sequence make a failing round repeatable.
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round)
    {
        const unsigned alphabet = 1 + random() % 4;
        std::vector<unsigned char> data(random() % 300);
        // The sum wraps in the cast: 0xFE + 2 becomes 0x00 and 0xFE + 3 becomes 0x01.
        for (unsigned char& byte : data)
            byte = static_cast<unsigned char>(0xFE + random() % alphabet);
        std::vector<unsigned char> text(1 + random() % 24);
        // About half the rounds cut the text out of the data, so at least one occurrence exists.
        // The check for empty data also keeps the modulo below from dividing by zero.
        if (!data.empty() && random() % 2 == 0)
        {
            const size_t from = random() % data.size();
            // The cut is clipped at the data's end: from 8 in 10 bytes, a wanted length of 5 gives
            // 2. It is never empty, as from is below the size.
            text.assign(data.begin() + from, data.begin() + from + std::min(text.size(), data.size() - from));
        }
        else
        {
            for (unsigned char& byte : text)
                byte = static_cast<unsigned char>(0xFE + random() % alphabet);
        }
        for (const StartPositions positions : {StartPositions::Every, StartPositions::Even})
            ASSERT_EQ(ReferenceCount(data, text, positions), Count(data, text, positions)) << "round " << round;
    }
}

} // namespace
