// Times one walk of a folder tree under Wine: either a bare recursive
// FindFirstFileA walk, or ScanFolder with a sink that only counts.
//   scan_bench bare FOLDER
//   scan_bench scan FOLDER PATTERN
// Prints "<seconds> <files>".
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/DialogLimits.h"
#include "framework/system/UniqueHandle.h"
#include "search/FolderScan.h"
#include "search/SearchQuery.h"
#include "search/win32/Win32FolderEnumerator.h"

namespace
{

// Counts the files below folder depth first. Each level has its own entry and find handle, so a
// nested call cannot disturb the enumeration its caller is in the middle of. A folder that cannot
// be opened adds 0 and the walk goes on.
long long BareWalk(const std::string& folder)
{
    WIN32_FIND_DATAA entry;
    UniqueFindHandle find(FindFirstFileA((folder + "\\*").c_str(), &entry));
    if (!find)
        return 0;
    long long files = 0;
    do
    {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        {
            // Windows lists "." and ".." among a folder's entries; following them would walk the
            // same folders again and again.
            if (std::strcmp(entry.cFileName, ".") != 0 && std::strcmp(entry.cFileName, "..") != 0)
                files += BareWalk(folder + "\\" + entry.cFileName);
        }
        else
        {
            ++files;
        }
    } while (FindNextFileA(find.get(), &entry));
    return files;
}

// Drops each found file and keeps only the number, so storing or showing results adds nothing to
// the measured time.
class CCountingSink : public IResultSink
{
public:
    void Clear() override { m_count = 0; }
    long long Count() override { return m_count; }
    long long Capacity() override { return kResultListLimit; }
    void Add(const FoundFile&) override { ++m_count; }

private:
    long long m_count = 0;
};

// Keeps the status text in memory, as the dialog's worker does.
class CMemoryStatus : public IProgressSink
{
public:
    int Capacity() override { return kStatusCapacity; }
    void ReadStatus(char* buffer, int capacity) override { lstrcpynA(buffer, m_text.c_str(), capacity); }
    void WriteStatus(const char* text) override { m_text = text; }

private:
    std::string m_text;
};

// Subtracts the ticks as integers before converting, which keeps the precision: 25,000,000 ticks
// at 10,000,000 a second give 2.5.
double Seconds(LARGE_INTEGER start)
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || (std::strcmp(argv[1], "scan") == 0 && argc < 4))
    {
        std::fprintf(stderr, "usage: scan_bench bare FOLDER | scan FOLDER PATTERN\n");
        return 2;
    }
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    long long files;
    if (std::strcmp(argv[1], "bare") == 0)
    {
        files = BareWalk(argv[2]);
    }
    else
    {
        CWin32FolderEnumerator folders;
        CCountingSink results;
        CMemoryStatus status;
        // Nothing here sets it, so the timed scan is not cut short from outside.
        std::atomic<bool> stop{false};
        const ScanContext context{folders, results, status, stop};
        SearchQuery query;
        query.folder = argv[2];
        query.namePattern = argv[3];
        query.encoding = ProcessNameEncoding();
        ScanFolder(context, query);
        // What was added since the sink was last cleared, read once ScanFolder has returned.
        files = results.Count();
    }
    std::printf("%.3f %lld\n", Seconds(start), files);
    return 0;
}
