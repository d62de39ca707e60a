#include "actions/FilesReport.h"

#include "actions/FileTimeFields.h"
#include "actions/ReportWriter.h"

#include <cstdio>

namespace
{

constexpr uint64_t kSizeTextThreshold = 204800;

} // namespace

std::string FormatSizeText(uint64_t totalBytes)
{
    if (totalBytes <= kSizeTextThreshold)
        return std::string();
    char text[64];
    std::snprintf(text, sizeof text, "%3.1lf MB", static_cast<double>(totalBytes) * (1.0 / 1048576));
    return text;
}

void CFilesReport::AddFile(const char* path, uint64_t size, uint64_t lastWriteTicks)
{
    const CalendarTime time = CalendarFromFileTime(lastWriteTicks);
    char fields[128];
    std::snprintf(fields,
                  sizeof fields,
                  "\t%lld\t%04u/%02u/%2u\t%02u:%02u:%02u",
                  static_cast<long long>(size),
                  time.year,
                  time.month,
                  time.day,
                  time.hour,
                  time.minute,
                  time.second);
    m_lines.push_back(std::string(path) + fields);
    m_totalBytes += size;
}

void CFilesReport::AddUnreachable(const char* path)
{
    m_lines.push_back(std::string(path) + "\tUnable to access");
}

void CFilesReport::Write(IReportOutput& output) const
{
    CReportWriter out(output);
    out.Line("*********  Sorvane Report *************");
    out.Line("NumFiles\t" + std::to_string(static_cast<long long>(m_lines.size())));
    out.Line("TotalSizeBytes\t" + std::to_string(static_cast<long long>(m_totalBytes)) + "\t" +
             FormatSizeText(m_totalBytes));
    out.Line("******************************************");
    out.Line("file\tsize\tDate\tTime");
    for (const std::string& line : m_lines)
        out.Line(line);
}
