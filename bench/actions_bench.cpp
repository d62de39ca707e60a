// Times the actions' own work under Wine, without the dialog:
//   actions_bench search NEEDLE LISTFILE   Text For Search over the listed files
//   actions_bench report LISTFILE          Report's queries and lines
// LISTFILE holds one Windows path a line. Prints "<seconds> <files>".
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "actions/FilesReportAction.h"
#include "actions/TextSearchAction.h"

namespace {

double Now()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

std::vector<std::string> ReadList(const char* listFile)
{
    std::vector<std::string> paths;
    std::ifstream list(listFile);
    for (std::string line; std::getline(list, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            paths.push_back(line);
    }
    return paths;
}

} // namespace

int main(int argc, char** argv)
{
    bool search = argc == 4 && std::strcmp(argv[1], "search") == 0;
    bool report = argc == 3 && std::strcmp(argv[1], "report") == 0;
    if (!search && !report)
    {
        std::fprintf(stderr, "usage: actions_bench search NEEDLE LISTFILE | report LISTFILE\n");
        return 2;
    }
    std::vector<std::string> paths = ReadList(argv[argc - 1]);
    double start = Now();
    if (search)
    {
        std::unique_ptr<unsigned char[]> buffer(new unsigned char[kTextSearchReadLimit]);
        TextSearchReport found;
        SearchFiles(argv[2], paths, buffer.get(), found);
        if (std::FILE* out = std::tmpfile())
        {
            found.Write(out, argv[2]);
            std::fclose(out);
        }
    }
    else
    {
        FilesReport lines = QueryFiles(paths);
        if (std::FILE* out = std::tmpfile())
        {
            lines.Write(out);
            std::fclose(out);
        }
    }
    std::printf("%.3f %zu\n", Now() - start, paths.size());
    return 0;
}
