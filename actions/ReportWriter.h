#pragma once
// A report's lines, each ended in CR LF, gathered in a large buffer and handed
// to the output in large writes: a report can hold millions of lines.
#include <cstddef>
#include <string>

// Where a report's bytes go.
class IReportOutput
{
public:
    virtual ~IReportOutput() = default;
    // False when not all count bytes could be written; the output keeps why.
    virtual bool Write(const char* bytes, size_t count) = 0;
};

class CReportWriter
{
public:
    explicit CReportWriter(IReportOutput& output);
    // Hands the rest to the output.
    ~CReportWriter();
    CReportWriter(const CReportWriter&) = delete;
    CReportWriter& operator=(const CReportWriter&) = delete;

    // text and CR LF, repeat times over. Once a write has failed nothing more
    // is written: the output has its failure.
    void Line(const std::string& text, size_t repeat = 1);

private:
    void Flush();

    IReportOutput& m_output;
    std::string m_buffer;
    bool m_failed = false;
};
