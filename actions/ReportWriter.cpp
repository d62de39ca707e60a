#include "actions/ReportWriter.h"

namespace
{

constexpr size_t kWriteSize = 1 << 20;
// The buffer starts at this and grows with the report up to the size of one
// write: a small report never asks for the whole megabyte.
constexpr size_t kFirstBufferSize = 16 * 1024;

} // namespace

CReportWriter::CReportWriter(IReportOutput& output) : m_output(output)
{
    m_buffer.reserve(kFirstBufferSize);
}

CReportWriter::~CReportWriter()
{
    Flush();
}

void CReportWriter::Line(const std::string& text, size_t repeat)
{
    for (; repeat > 0 && !m_failed; --repeat)
    {
        if (m_buffer.size() + text.size() + 2 > kWriteSize)
            Flush();
        m_buffer.append(text).append("\r\n", 2);
    }
}

void CReportWriter::Flush()
{
    if (!m_failed && !m_buffer.empty())
        m_failed = !m_output.Write(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
}
