#include "actions/ReportWriter.h"

namespace
{

constexpr size_t kWriteSize = 1 << 20;

} // namespace

CReportWriter::CReportWriter(std::FILE* file) : m_file(file)
{
    m_buffer.reserve(kWriteSize);
}

CReportWriter::~CReportWriter()
{
    Flush();
}

void CReportWriter::Line(const std::string& text, size_t repeat)
{
    for (; repeat > 0; --repeat)
    {
        if (m_buffer.size() + text.size() + 2 > kWriteSize)
            Flush();
        m_buffer.append(text).append("\r\n", 2);
    }
}

void CReportWriter::Flush()
{
    std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file);
    m_buffer.clear();
}
