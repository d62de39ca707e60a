#pragma once
// A report's lines, each ended in CR LF, gathered in a large buffer and handed
// to the file in large writes: a report can hold millions of lines.
#include <cstddef>
#include <cstdio>
#include <string>

class CReportWriter
{
public:
    // file is open for writing in binary mode: the line ends are written as they are.
    explicit CReportWriter(std::FILE* file);
    ~CReportWriter();
    CReportWriter(const CReportWriter&) = delete;
    CReportWriter& operator=(const CReportWriter&) = delete;

    // text and CR LF, repeat times over; the rest reaches the file at the latest on destruction.
    void Line(const std::string& text, size_t repeat = 1);

private:
    void Flush();

    std::FILE* m_file;
    std::string m_buffer;
};
