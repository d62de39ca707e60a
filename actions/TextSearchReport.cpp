#include "actions/TextSearchReport.h"

void TextSearchReport::AddUnableToAccess(const char* path)
{
    Add(path, "Unable to access", 1);
}

void TextSearchReport::AddProblemOpening(const char* path)
{
    Add(path, "Problem opening file.", 1);
}

void TextSearchReport::AddProblemReading(const char* path)
{
    Add(path, "Problem reading file.", 1);
}

void TextSearchReport::AddTextFound(const char* path, size_t occurrences)
{
    if (occurrences > 0)
        Add(path, "Text found.", occurrences);
}

void TextSearchReport::Add(const char* path, const char* status, size_t repeat)
{
    m_lines.push_back({std::string(path) + '\t' + status, repeat});
}

void TextSearchReport::Write(std::FILE* file, const char* searchText) const
{
    std::fprintf(file, "*********  Find Text Report **************\n");
    std::fprintf(file, "search_text=\"%s\"\n", searchText);
    std::fprintf(file, "File\tStatus\n");
    if (m_lines.empty())
        std::fprintf(file, "Text not found in any of the selected files.\n");
    for (const StatusLine& status : m_lines)
        for (size_t i = 0; i < status.repeat; ++i)
            std::fprintf(file, "%s\n", status.line.c_str());
}
