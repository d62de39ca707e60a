// Random texts, files, options and piece sizes: the fast Text For Search
// finds exactly what the plain search of the unit tests finds, in UTF-8 and
// other bytes and, behind a mark, in UTF-16.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "actions/TextFileScan.h"
#include "tests/unit/PlainTextSearch.h"
#include "tests/unit/report_capture.h"

namespace
{

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

class COneFile : public ITextFileReader
{
public:
    explicit COneFile(std::string bytes) : m_bytes(std::move(bytes)) {}
    bool Query(const std::string&, uint64_t& size) override
    {
        size = m_bytes.size();
        return true;
    }
    bool Open(const std::string&) override
    {
        m_at = 0;
        return true;
    }
    size_t Read(unsigned char* into, size_t count) override
    {
        const size_t n = std::min(count, m_bytes.size() - m_at);
        std::memcpy(into, m_bytes.data() + m_at, n);
        m_at += n;
        return n;
    }
    void Close() override {}

private:
    std::string m_bytes;
    size_t m_at = 0;
};

} // namespace

// Input: options and piece size, the text's length, the UTF-16 text's length
// in units, the text, the UTF-16 text, then the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    TextSearchOptions options;
    options.matchCase = data[0] & 1;
    options.wholeWord = data[0] & 2;
    const size_t pieceSize = 1 + (data[0] >> 2);
    const size_t textLength = 1 + data[1] % 32;
    const size_t utf16Length = data[2] % 16;
    data += 3;
    size -= 3;
    if (size < textLength + 2 * utf16Length)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), textLength);
    std::u16string utf16Text;
    for (size_t index = 0; index < utf16Length; ++index)
        utf16Text += static_cast<char16_t>(data[textLength + 2 * index] | data[textLength + 2 * index + 1] << 8);
    const size_t used = textLength + 2 * utf16Length;
    const std::string file(reinterpret_cast<const char*>(data + used), size - used);

    COneFile reader(file);
    CTextSearchReport report;
    Check(ScanFiles(text, utf16Text, options, {"f"}, reader, report, pieceSize));
    const std::string written = CaptureWritten([&](IReportOutput& output) { report.Write(output, ""); });
    size_t found = 0;
    for (size_t at = 0; (at = written.find("f\tText found.\r\n", at)) != std::string::npos; ++at)
        ++found;
    Check(found == plain_search::Count(file, text, utf16Text, options));
    return 0;
}
