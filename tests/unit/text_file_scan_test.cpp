#include "actions/TextFileScan.h"
#include "unit/report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{

// Files in memory. A file's query can tell a size other than what its reads
// deliver: a file that shrank or grew between the query and the read.
class CFakeFiles : public ITextFileReader
{
public:
    struct File
    {
        std::string bytes;
        uint64_t querySize;
        bool opens = true;
    };

    void Add(const std::string& path, const std::string& bytes) { m_files[path] = {bytes, bytes.size()}; }
    void AddShrunk(const std::string& path, const std::string& bytes, uint64_t querySize)
    {
        m_files[path] = {bytes, querySize};
    }
    void AddUnopenable(const std::string& path, const std::string& bytes)
    {
        m_files[path] = {bytes, bytes.size(), false};
    }

    int TimesOpened(const std::string& path) const
    {
        const auto it = m_opened.find(path);
        return it == m_opened.end() ? 0 : it->second;
    }
    // The furthest byte any read reached in a file.
    uint64_t FurthestRead() const { return m_furthest; }

    bool Query(const std::string& path, uint64_t& size) override
    {
        const auto it = m_files.find(path);
        if (it == m_files.end())
            return false;
        size = it->second.querySize;
        return true;
    }
    bool Open(const std::string& path) override
    {
        ++m_opened[path];
        m_open = &m_files.at(path);
        m_at = 0;
        return m_open->opens;
    }
    size_t Read(unsigned char* into, size_t count) override
    {
        const size_t n = std::min(count, m_open->bytes.size() - m_at);
        std::memcpy(into, m_open->bytes.data() + m_at, n);
        m_at += n;
        m_furthest = std::max<uint64_t>(m_furthest, m_at);
        return n;
    }
    void Close() override { m_open = nullptr; }

private:
    std::map<std::string, File> m_files;
    std::map<std::string, int> m_opened;
    File* m_open = nullptr;
    size_t m_at = 0;
    uint64_t m_furthest = 0;
};

std::u16string Widened(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// The report's status lines, without its three heading lines.
std::string StatusLines(const std::string& text, const std::u16string& utf16Text, const std::vector<std::string>& paths,
                        CFakeFiles& files, size_t pieceSize = kScanPieceSize)
{
    CTextSearchReport report;
    EXPECT_TRUE(ScanFiles(text, utf16Text, paths, files, report, pieceSize));
    const std::string written = CaptureWritten([&](IReportOutput& file) { report.Write(file, text.c_str()); });
    size_t at = 0;
    for (int line = 0; line < 3; ++line)
        at = written.find("\r\n", at) + 2;
    return written.substr(at);
}

// The same for an ASCII text.
std::string StatusLines(const std::string& text, const std::vector<std::string>& paths, CFakeFiles& files,
                        size_t pieceSize = kScanPieceSize)
{
    return StatusLines(text, Widened(text), paths, files, pieceSize);
}

// The "Text found." lines of the file "f" among lines.
size_t FoundLinesIn(const std::string& lines)
{
    size_t count = 0;
    for (size_t at = 0; (at = lines.find("f\tText found.\r\n", at)) != std::string::npos; at += 15)
        ++count;
    return count;
}

size_t FoundLines(const std::string& text, const std::u16string& utf16Text, const std::string& bytes, size_t pieceSize)
{
    CFakeFiles files;
    files.Add("f", bytes);
    return FoundLinesIn(StatusLines(text, utf16Text, {"f"}, files, pieceSize));
}

TEST(ScanFiles, ReportsEveryFileInListOrderAndReadsEachOnceAtMost)
{
    CFakeFiles files;
    files.Add("twice", "needle, then\r\nneedle");
    files.Add("short", "needl");
    files.AddUnopenable("held", "needle");
    // The text stands in what arrives, but less arrives than the query said.
    files.AddShrunk("shrunk", std::string(40, '.') + "needle", 100);
    // Grown after the query: only the size it told is searched.
    files.AddShrunk("grown", "..needle" + std::string("needle"), 8);
    files.Add("none", "Needle, needl");
    const std::vector<std::string> paths = {"twice", "gone", "short", "held", "shrunk", "grown", "none"};
    for (const size_t pieceSize : {size_t{4}, size_t{6}, size_t{64}, kScanPieceSize})
    {
        SCOPED_TRACE(pieceSize);
        CFakeFiles fresh = files;
        EXPECT_EQ("twice\tText found.\r\n"
                  "twice\tText found.\r\n"
                  "gone\tUnable to access\r\n"
                  "held\tProblem opening file.\r\n"
                  "shrunk\tProblem reading file.\r\n"
                  "grown\tText found.\r\n",
                  StatusLines("needle", paths, fresh, pieceSize));
        EXPECT_EQ(0, fresh.TimesOpened("short"));
        for (const char* path : {"twice", "held", "shrunk", "grown", "none"})
            EXPECT_EQ(1, fresh.TimesOpened(path)) << path;
    }
}

TEST(ScanFiles, WithoutFilesOrFindingsSaysTextNotFound)
{
    CFakeFiles files;
    files.Add("none", "no such text");
    EXPECT_EQ("Text not found in any of the selected files.\r\n", StatusLines("needle", {}, files));
    EXPECT_EQ("Text not found in any of the selected files.\r\n", StatusLines("needle", {"none"}, files));
}

// An occurrence at every offset around the seams of pieces, for texts
// shorter than, as long as and longer than a piece.
TEST(ScanFiles, FindsAnOccurrenceAcrossEverySeamOnce)
{
    for (const size_t pieceSize : {size_t{1}, size_t{5}, size_t{16}})
    {
        for (const size_t length : {size_t{1}, size_t{2}, size_t{5}, size_t{16}, size_t{17}, size_t{40}})
        {
            std::string text(length, 'q');
            text.front() = 'f';
            text.back() = 'l';
            const size_t size = 3 * pieceSize + length + 2;
            for (size_t at = 0; at + length <= size; ++at)
            {
                std::string bytes(size, '.');
                bytes.replace(at, length, text);
                ASSERT_EQ(1u, FoundLines(text, Widened(text), bytes, pieceSize))
                    << "piece " << pieceSize << ", length " << length << ", at " << at;
            }
        }
    }
}

// Small alphabets make overlapping and partial occurrences frequent, also
// across seams.
TEST(ScanFiles, AgreesWithThePlainComparisonOverPieces)
{
    std::mt19937 random(20261216);
    for (int round = 0; round < 400; ++round)
    {
        std::string bytes(random() % 200, ' ');
        for (char& byte : bytes)
            byte = static_cast<char>('a' + random() % 2);
        std::string text(1 + random() % 12, ' ');
        for (char& byte : text)
            byte = static_cast<char>('a' + random() % 2);
        size_t expected = 0;
        for (size_t p = 0; p + text.size() <= bytes.size(); ++p)
            expected += bytes.compare(p, text.size(), text) == 0;
        const size_t pieceSize = 1 + random() % 24;
        ASSERT_EQ(expected, FoundLines(text, Widened(text), bytes, pieceSize))
            << "round " << round << ": \"" << text << "\" in \"" << bytes << "\", pieces of " << pieceSize;
    }
}

TEST(ScanFiles, SearchesTheFirst20MiBOnly)
{
    const size_t limit = kTextSearchReadLimit;
    const struct
    {
        const char* name;
        size_t size;
        size_t textEnd; // the text's last byte is byte textEnd of the file, counting from 1
        bool found;
    } rows[] = {
        {"exactly 20 MiB, text on its last byte", limit, limit, true},
        {"one byte more, text on the last byte read", limit + 1, limit, true},
        {"one byte more, text on the byte past it", limit + 1, limit + 1, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::string bytes(row.size, '.');
        bytes.replace(row.textEnd - 3, 3, "XYZ");
        CFakeFiles files;
        files.Add("big", bytes);
        EXPECT_EQ(row.found ? "big\tText found.\r\n" : "Text not found in any of the selected files.\r\n",
                  StatusLines("XYZ", {"big"}, files));
        EXPECT_EQ(limit, files.FurthestRead());
    }
}

enum class Order
{
    LittleEndian,
    BigEndian,
};

std::string Utf16(const std::u16string& text, Order order)
{
    std::string bytes;
    for (const char16_t unit : text)
    {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += order == Order::LittleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

std::string Mark(Order order)
{
    return order == Order::LittleEndian ? "\xff\xfe" : "\xfe\xff";
}

// Files in UTF-16 with and without their mark, and what a search of them
// finds: the text is searched as the mark says the file stores it, after the
// mark and at the boundaries of its code units only.
TEST(ScanFiles, SearchesAFileThatBeginsWithAUtf16MarkInThatForm)
{
    const size_t limit = kTextSearchReadLimit;
    const std::u16string error = u"error";
    const std::string le = Mark(Order::LittleEndian);
    const std::string be = Mark(Order::BigEndian);
    const auto inLe = [](const std::u16string& text) { return Utf16(text, Order::LittleEndian); };
    const auto inBe = [](const std::u16string& text) { return Utf16(text, Order::BigEndian); };
    // "error" ends on the file's last byte that is read.
    const auto endingAt = [&](size_t end) {
        std::string bytes = le + std::string(end - le.size() - 10, '.') + inLe(error);
        return bytes + std::string(limit + 2 - bytes.size(), '.');
    };
    const struct
    {
        const char* name;
        std::string text;
        std::u16string utf16;
        std::string bytes;
        size_t found;
    } rows[] = {
        {"little-endian, at the start", "error", error, le + inLe(error) + inLe(u" here"), 1},
        {"big-endian, at the start", "error", error, be + inBe(error) + inBe(u" here"), 1},
        {"little-endian without the mark", "error", error, inLe(u"an error"), 0},
        {"big-endian without the mark", "error", error, inBe(u"an error"), 0},
        {"the other byte order", "error", error, le + inBe(u"an error"), 0},
        {"the plain text in a UTF-16 file", "error", error, le + "error", 0},
        {"UTF-8 with its mark, byte for byte",
         "error",
         error,
         "\xef\xbb\xbf"
         "an error",
         1},
        {"every occurrence, overlaps included", "aa", u"aa", le + inLe(u"aaaa"), 3},
        {"not at an odd offset", "error", error, le + "." + inLe(error) + ".", 0},
        {"the text across an odd offset", "\xe0\xa8\x80", u"\x0a00", le + inLe(u"\x0000\x000a\x0000"), 0},
        {"characters beyond Latin", "\xc3\xa9\xe6\x97\xa5", u"\x00e9\x65e5", be + inBe(u"caf\x00e9\x65e5!"), 1},
        {"a character beyond the 16-bit range", "\xf0\x9f\x98\x80", u"\xd83d\xde00", le + inLe(u"a\xd83d\xde00"), 1},
        {"the mark is not the text", "\xef\xbb\xbf", u"\xfeff", le + inLe(u"a\xfeff"), 1},
        {"a file of the mark alone", "\xef\xbb\xbf", u"\xfeff", le, 0},
        // The UTF-16 form is shorter than the UTF-8 one: such a file is read.
        {"shorter than the text in UTF-8",
         "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e",
         u"\x65e5\x672c\x8a9e",
         le + inLe(u"\x65e5\x672c\x8a9e"),
         1},
        {"across the seam of two pieces",
         "error",
         error,
         le + std::string(kScanPieceSize - le.size() - 4, '.') + inLe(error),
         1},
        {"ending on the last byte searched", "error", error, endingAt(limit), 1},
        {"ending one byte past it", "error", error, endingAt(limit + 2), 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        CFakeFiles files;
        files.Add("f", row.bytes);
        EXPECT_EQ(row.found, FoundLinesIn(StatusLines(row.text, row.utf16, {"f"}, files)));
    }
}

// Around every seam of small pieces: an occurrence at an even offset is
// found once, one at an odd offset never.
TEST(ScanFiles, FindsAUtf16OccurrenceAtEveryEvenOffsetOnce)
{
    for (const Order order : {Order::LittleEndian, Order::BigEndian})
    {
        for (const size_t pieceSize : {size_t{1}, size_t{3}, size_t{16}})
        {
            for (const std::u16string text : {u"f", u"fl", u"fqqql"})
            {
                const std::string stored = Utf16(text, order);
                const size_t size = 3 * pieceSize + stored.size() + 4;
                for (size_t at = 2; at + stored.size() <= size; ++at)
                {
                    std::string bytes = Mark(order) + std::string(size - 2, '.');
                    bytes.replace(at, stored.size(), stored);
                    const std::string narrow(text.begin(), text.end());
                    ASSERT_EQ(at % 2 ? 0u : 1u, FoundLines(narrow, text, bytes, pieceSize))
                        << "piece " << pieceSize << ", length " << text.size() << ", at " << at;
                }
            }
        }
    }
}

} // namespace
