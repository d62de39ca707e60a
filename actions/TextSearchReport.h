#pragma once
// The content of "find.txt": which selected files hold the search text, and
// which could not be searched. Filled in list order, written once at the end.
#include <cstddef>
#include <string>
#include <vector>

#include "actions/ReportWriter.h"

class CTextSearchReport
{
public:
    void AddUnableToAccess(const char* path);
    void AddProblemOpening(const char* path);
    void AddProblemReading(const char* path);
    // One "Text found." line per occurrence; 0 occurrences add nothing.
    void AddTextFound(const char* path, size_t occurrences);

    // Writes the heading with searchText as typed, then the status lines, or
    // "Text not found in any of the selected files." when there are none;
    // every line ends in CR LF.
    void Write(IReportOutput& output, const char* searchText) const;

private:
    // k equal "Text found." lines are kept once with their count: a frequent
    // text in a large file would otherwise hold millions of copies.
    struct StatusLine
    {
        std::string line;
        size_t repeat;
    };
    void Add(const char* path, const char* status, size_t repeat);

    std::vector<StatusLine> m_lines;
};
