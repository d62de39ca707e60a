// Text For Search on a worker: its progress counts the files begun, and Stop
// ends the scan within a large file, reaching no further piece or file.
#include "actions/StoppableFileReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <string>

namespace
{

// Files in memory; asks for the stop when a read of stopIn reaches past
// stopAfter bytes, and counts the reads of each file.
class CFilesInMemory : public ITextFileReader
{
public:
    std::map<std::string, std::string> files;
    std::map<std::string, int> reads;
    std::string stopIn;
    size_t stopAfter = 0;
    std::atomic<bool> stop{false};

    bool Query(const std::string& path, uint64_t& size) override
    {
        size = files.at(path).size();
        return true;
    }
    bool Open(const std::string& path) override
    {
        m_path = path;
        m_at = 0;
        return true;
    }
    size_t Read(unsigned char* into, size_t count) override
    {
        ++reads[m_path];
        const std::string& bytes = files.at(m_path);
        const size_t n = std::min(count, bytes.size() - m_at);
        std::memcpy(into, bytes.data() + m_at, n);
        m_at += n;
        if (m_path == stopIn && m_at > stopAfter)
            stop = true;
        return n;
    }
    void Close() override {}

private:
    std::string m_path;
    size_t m_at = 0;
};

constexpr size_t kPiece = 1024;

TEST(CStoppableFileReader, CountsEveryFileBegunAndChangesNothingElse)
{
    CFilesInMemory files;
    files.files = {{"a", "xx needle"}, {"b", "nothing"}, {"c", std::string(5 * kPiece, 'n') + "needle"}};
    CFilesProgress progress(files.stop);
    CStoppableFileReader reader(files, progress);
    CTextSearchReport report;
    ASSERT_TRUE(ScanFiles("needle", u"", TextSearchOptions{}, {"a", "b", "c"}, reader, report, kPiece));
    EXPECT_EQ(progress.FilesBegun(), 3u);
    EXPECT_EQ(files.reads["c"], 7) << "the mark, then six pieces";
}

TEST(CStoppableFileReader, StopEndsTheScanInsideALargeFileAndReachesNoFurtherFile)
{
    CFilesInMemory files;
    files.files = {{"a", "needle"}, {"large", std::string(50 * kPiece, 'n')}, {"c", "needle"}};
    files.stopIn = "large";
    files.stopAfter = 2 * kPiece;
    CFilesProgress progress(files.stop);
    CStoppableFileReader reader(files, progress);
    CTextSearchReport report;
    ASSERT_TRUE(ScanFiles("needle", u"", TextSearchOptions{}, {"a", "large", "c"}, reader, report, kPiece));
    // The mark and two pieces, Stop coming during the second: no further piece.
    EXPECT_EQ(files.reads["large"], 3);
    EXPECT_EQ(files.reads.count("c"), 0u);
    EXPECT_EQ(progress.FilesBegun(), 2u);
}

} // namespace
