#include "actions/TextSearchReport.h"

#include "actions/ReportWriter.h"

void CTextSearchReport::AddUnableToAccess(const char* path)
{
    Add(path, "Unable to access", 1);
}

void CTextSearchReport::AddProblemOpening(const char* path)
{
    Add(path, "Problem opening file.", 1);
}

void CTextSearchReport::AddProblemReading(const char* path)
{
    Add(path, "Problem reading file.", 1);
}

void CTextSearchReport::AddTextFound(const char* path, size_t occurrences)
{
    if (occurrences > 0)
        Add(path, "Text found.", occurrences);
}

void CTextSearchReport::Add(const char* path, const char* status, size_t repeat)
{
    m_lines.push_back({std::string(path) + '\t' + status, repeat});
}

void CTextSearchReport::Write(IReportOutput& output, const char* searchText) const
{
    CReportWriter out(output);
    out.Line("*********  Find Text Report **************");
    out.Line("search_text=\"" + std::string(searchText) + "\"");
    out.Line("File\tStatus");
    if (m_lines.empty())
        out.Line("Text not found in any of the selected files.");
    for (const StatusLine& status : m_lines)
        out.Line(status.line, status.repeat);
}
