#include "actions/TextFileScan.h"
#include "report_capture.h"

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

// The report's status lines, without its three heading lines.
std::string StatusLines(const std::string& text, const std::vector<std::string>& paths, CFakeFiles& files,
                        size_t pieceSize = kScanPieceSize)
{
    CTextSearchReport report;
    EXPECT_TRUE(ScanFiles(text, paths, files, report, pieceSize));
    const std::string written = CaptureWritten([&](IReportOutput& file) { report.Write(file, text.c_str()); });
    size_t at = 0;
    for (int line = 0; line < 3; ++line)
        at = written.find("\r\n", at) + 2;
    return written.substr(at);
}

size_t FoundLines(const std::string& text, const std::string& bytes, size_t pieceSize)
{
    CFakeFiles files;
    files.Add("f", bytes);
    const std::string lines = StatusLines(text, {"f"}, files, pieceSize);
    size_t count = 0;
    for (size_t at = 0; (at = lines.find("f\tText found.\r\n", at)) != std::string::npos; at += 15)
        ++count;
    return count;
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
                ASSERT_EQ(1u, FoundLines(text, bytes, pieceSize))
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
        ASSERT_EQ(expected, FoundLines(text, bytes, pieceSize))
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

} // namespace
