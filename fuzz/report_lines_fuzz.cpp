// Random files (paths, sizes, times) in the files report: every line keeps
// its form, and the size text follows the 204800-byte rule.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "actions/FilesReport.h"

namespace
{

// Traps so that the fuzzer records the input as a failure.
void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// Gathers the report in memory and never reports a failed write.
class CWrittenText : public IReportOutput
{
public:
    bool Write(const char* bytes, size_t count) override
    {
        text.append(bytes, count);
        return true;
    }

    std::string text;
};

// Reads up to eight bytes, highest first, and moves the caller's data and size past them. Bytes 01
// 02 at the end of the input give 258; no bytes give 0.
uint64_t Take(const uint8_t*& data, size_t& size)
{
    uint64_t value = 0;
    for (int i = 0; i < 8 && size > 0; ++i, ++data, --size)
        value = value << 8 | *data;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint64_t total = Take(data, size);
    std::string sizeText = FormatSizeText(total);
    // At 204800 the text must be empty; from 204801 on it needs at least three characters before "
    // MB".
    Check(total <= 204800 ? sizeText.empty()
                          : sizeText.size() >= 6 && sizeText.compare(sizeText.size() - 3, 3, " MB") == 0);

    CFilesReport report;
    int files = 0;
    // Each pass uses up at least the length byte, so the loop ends even without the limit of 64.
    while (size > 0 && files < 64)
    {
        uint8_t length = *data++;
        --size;
        std::string path;
        // A newline would add a line to the count below and a NUL would cut the path short; tabs
        // are let through.
        for (; length > 0 && size > 0; --length, ++data, --size)
            path += *data == '\n' || *data == '\0' ? '_' : char(*data);
        uint64_t fileSize = Take(data, size);
        uint64_t ticks = Take(data, size) & 0x7FFFFFFFFFFFFFFFull;
        // The lowest bit of the size picks the kind of entry, so AddFile gets only even sizes.
        if (fileSize & 1)
            report.AddUnreachable(path.c_str());
        else
            report.AddFile(path.c_str(), fileSize, ticks);
        ++files;
    }

    CWrittenText written;
    report.Write(written);
    int lines = 0;
    // Visits only lines that end in a newline; the check after the loop catches an unfinished
    // tail.
    for (size_t start = 0, end; (end = written.text.find('\n', start)) != std::string::npos; start = end + 1)
    {
        ++lines;
        const std::string text = written.text.substr(start, end + 1 - start);
        const char* line = text.c_str();
        const size_t length = text.size();
        Check(length >= 2 && line[length - 2] == '\r' && line[length - 1] == '\n');
        if (lines == 2)
            Check(std::strncmp(line, "NumFiles\t", 9) == 0 && std::atoi(line + 9) == files);
        if (lines > 5)
        {
            // path, a tab, then either "Unable to access" or size, date and time.
            const char* tab = std::strrchr(line, '\t');
            // The last tab is taken because the path may hold tabs itself.
            Check(tab != nullptr);
            unsigned hour, minute, second;
            bool access = std::strcmp(tab + 1, "Unable to access\r\n") == 0;
            // The three numbers are compared only once sscanf has filled them all.
            Check(access || (std::sscanf(tab + 1, "%2u:%2u:%2u", &hour, &minute, &second) == 3 && hour < 24 &&
                             minute < 60 && second < 60));
        }
    }
    // Five lines come before the entries, and each file adds exactly one, so no files still means
    // five lines.
    Check(lines == 5 + files);
    Check(written.text.size() == 0 || written.text.back() == '\n');
    return 0;
}
