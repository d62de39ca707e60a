#pragma once
// The content of "report.txt": a summary, then one line per selected file in
// list order. Filled while the files are queried, written once at the end.
#include <cstdint>
#include <string>
#include <vector>

#include "actions/ReportWriter.h"

// "%3.1lf MB" of the total when it exceeds 204800 bytes, otherwise "".
std::string FormatSizeText(uint64_t totalBytes);

class CFilesReport
{
public:
    // A file that could be queried: its size counts into the total.
    // lastWriteTicks is its FILETIME (UTC) as one 64-bit number.
    void AddFile(const char* path, uint64_t size, uint64_t lastWriteTicks);
    // A file the query could not reach: counted, but adds no bytes.
    void AddUnreachable(const char* path);

    // Writes every line, each ending in CR LF.
    void Write(IReportOutput& output) const;

private:
    std::vector<std::string> m_lines;
    uint64_t m_totalBytes = 0;
};
