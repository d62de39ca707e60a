// Times the actions' own work under Wine, as the dialog's worker runs it (its
// progress counted, its Stop looked at), without the dialog; the reports' bytes
// go to a temporary file:
//   actions_bench search [--ignore-case] [--whole-word] NEEDLE LISTFILE
//                                          Text For Search over the listed files,
//                                          without Match case, with Whole word
//   actions_bench report LISTFILE          Report's queries and lines
//   actions_bench read LISTFILE            only reading what the search reads:
//                                          each file's first 20 MiB, at once
// LISTFILE holds one Windows path a line. Prints "<seconds> <files>".
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "actions/ReportWriter.h"
#include "actions/StoppableFileReader.h"
#include "actions/win32/FileQuery.h"
#include "actions/win32/FileTextSearch.h"
#include "actions/win32/Win32FileReader.h"
#include "framework/system/UniqueHandle.h"

namespace
{

// The report's bytes go to a temporary file, as the real report's go to disk.
class CTemporaryFileOutput : public IReportOutput
{
public:
    CTemporaryFileOutput() : m_file(std::tmpfile()) {}
    ~CTemporaryFileOutput() override
    {
        if (m_file)
            std::fclose(m_file);
    }
    bool Write(const char* bytes, size_t count) override
    {
        return m_file && std::fwrite(bytes, 1, count, m_file) == count;
    }

private:
    std::FILE* m_file;
};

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

// The limit for the search: one read call a file into one 20 MiB buffer.
void ReadFiles(const std::vector<std::string>& paths)
{
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[kTextSearchReadLimit]);
    for (const std::string& path : paths)
    {
        UniqueKernelHandle file(CreateFileA(path.c_str(),
                                            GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE,
                                            nullptr,
                                            OPEN_EXISTING,
                                            FILE_FLAG_SEQUENTIAL_SCAN,
                                            nullptr));
        LARGE_INTEGER size;
        if (!file || !GetFileSizeEx(file.get(), &size))
            continue;
        DWORD wanted = DWORD(size.QuadPart < LONGLONG(kTextSearchReadLimit) ? size.QuadPart : kTextSearchReadLimit);
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer.get(), wanted, &got, nullptr) || got != wanted)
            std::fprintf(stderr, "short read: %s\n", path.c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    TextSearchOptions options;
    int next = 2;
    for (; argc > 2 && next < argc - 2; ++next)
    {
        if (std::strcmp(argv[next], "--ignore-case") == 0)
            options.matchCase = false;
        else if (std::strcmp(argv[next], "--whole-word") == 0)
            options.wholeWord = true;
        else
            break;
    }
    bool search = argc == next + 2 && std::strcmp(argv[1], "search") == 0;
    bool report = argc == 3 && std::strcmp(argv[1], "report") == 0;
    bool read = argc == 3 && std::strcmp(argv[1], "read") == 0;
    if (!search && !report && !read)
    {
        std::fprintf(stderr,
                     "usage: actions_bench search [--ignore-case] [--whole-word] NEEDLE LISTFILE | report "
                     "LISTFILE | read LISTFILE\n");
        return 2;
    }
    std::vector<std::string> paths = ReadList(argv[argc - 1]);
    const std::atomic<bool> stop{false};
    CFilesProgress progress(stop);
    double start = Now();
    if (read)
    {
        ReadFiles(paths);
    }
    else if (search)
    {
        CWin32FileReader files;
        CStoppableFileReader reader(files, progress);
        CTextSearchReport found;
        SearchFiles(argv[next], options, paths, reader, found);
        CTemporaryFileOutput out;
        found.Write(out, argv[next]);
    }
    else
    {
        const CFilesReport lines = QueryFiles(paths, progress);
        CTemporaryFileOutput out;
        lines.Write(out);
    }
    std::printf("%.3f %zu\n", Now() - start, paths.size());
    return 0;
}
