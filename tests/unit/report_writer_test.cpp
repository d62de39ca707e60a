// A report whose output fails: nothing more is written after the failure,
// however many lines are left.
#include <gtest/gtest.h>

#include "actions/ReportWriter.h"
#include "actions/TextSearchReport.h"

#include <algorithm>

namespace
{

// Takes bytes until it holds capacity of them, as a disk that fills up.
class CFillingOutput : public IReportOutput
{
public:
    explicit CFillingOutput(size_t capacity) : m_capacity(capacity) {}

    bool Write(const char* bytes, size_t count) override
    {
        ++calls;
        const size_t taken = std::min(count, m_capacity - text.size());
        text.append(bytes, taken);
        return taken == count;
    }

    std::string text;
    int calls = 0;

private:
    size_t m_capacity;
};

TEST(CReportWriter, StopsWritingAtTheFirstFailedWrite)
{
    CTextSearchReport report;
    // 4.4 MB: several full buffers.
    report.AddTextFound("C:\\a.txt", 200000);
    for (const size_t capacity : {size_t(0), size_t(100), size_t(1) << 20, size_t(3) << 20})
    {
        SCOPED_TRACE(capacity);
        CFillingOutput output(capacity);
        report.Write(output, "e");
        EXPECT_EQ(output.text.size(), capacity);
        EXPECT_EQ(output.calls, int(capacity >> 20) + 1) << "one failed write, then none";
    }
    CFillingOutput roomy(size_t(1) << 30);
    report.Write(roomy, "e");
    EXPECT_EQ(roomy.text.size(), 74u + 200000u * 22u) << "the whole report, larger than every capacity above";
}

} // namespace
