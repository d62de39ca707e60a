// Sorvane's main dialog as Sorvane.exe runs it, but with its searches walking
// a folder enumeration chosen by SORVANE_TEST_WALK: "stuck" never returns
// from opening a folder, as a dead network share can hold the platform's
// enumeration; "endless" hands out names that never match, without end, and
// so answers Stop at its next entry; "held" walks the real folders but waits
// before opening each folder whose name begins with "hold" until the test
// lets it go on, and after reading every name of a folder whose name begins
// with "listed hold"; its actions wait in the same way before each read past
// the first MiB of a file whose name begins with "hold", as a slow disk
// would, and before deleting such a file (see driver/HeldWalk.h); "out of
// memory" lists the files
// "first.txt" and "second.txt" and the folder "deeper", whose opening runs
// out of memory. SORVANE_TEST_LARGEST_ALLOCATION makes every larger
// allocation of the process fail. Exits with 0 when every enumeration
// opened has been closed, 3 otherwise: once the dialog has gone, a walk that
// answers Stop is given the time it takes to end (a loaded machine may not
// run it within the dialog's own wait); a stuck one never ends.
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string>

#include "actions/win32/FileSystemDeleteOperations.h"
#include "actions/win32/Win32FileReader.h"
#include "app/SorvaneDlg.h"
#include "driver/HeldWalkNames.h"
#include "framework/system/UniqueHandle.h"
#include "search/win32/Win32FolderEnumerator.h"

namespace
{

std::atomic<int> g_openEnumerations{0};

class CEndlessEnumeration : public IFolderEnumeration
{
public:
    CEndlessEnumeration() { ++g_openEnumerations; }
    ~CEndlessEnumeration() override { --g_openEnumerations; }

    bool Next(FolderEntry& entry) override
    {
        std::snprintf(entry.name, sizeof entry.name, "name%llu.never", ++m_number);
        entry.attributes = 0;
        entry.size = 0;
        entry.lastWriteTime = 0;
        return true;
    }

private:
    unsigned long long m_number = 0;
};

class CEndlessFolders : public IFolderEnumerator
{
public:
    std::unique_ptr<IFolderEnumeration> Open(const char*) override { return std::make_unique<CEndlessEnumeration>(); }
    // Its names are files: no link to identify.
    bool Identify(const char*, FolderIdentity&) override { return false; }
};

class CListedEnumeration : public IFolderEnumeration
{
public:
    CListedEnumeration() { ++g_openEnumerations; }
    ~CListedEnumeration() override { --g_openEnumerations; }

    bool Next(FolderEntry& entry) override
    {
        static const struct
        {
            const char* name;
            DWORD attributes;
        } kEntries[] = {{"first.txt", 0}, {"second.txt", 0}, {"deeper", FILE_ATTRIBUTE_DIRECTORY}};
        if (m_next == std::size(kEntries))
            return false;
        std::snprintf(entry.name, sizeof entry.name, "%s", kEntries[m_next].name);
        entry.attributes = kEntries[m_next++].attributes;
        entry.size = 0;
        entry.lastWriteTime = 0;
        return true;
    }

private:
    size_t m_next = 0;
};

class COutOfMemoryFolders : public IFolderEnumerator
{
public:
    std::unique_ptr<IFolderEnumeration> Open(const char* pattern) override
    {
        if (std::strstr(pattern, "deeper"))
            throw std::bad_alloc();
        return std::make_unique<CListedEnumeration>();
    }
    bool Identify(const char*, FolderIdentity&) override { return false; }
};

class CStuckFolders : public IFolderEnumerator
{
public:
    std::unique_ptr<IFolderEnumeration> Open(const char*) override
    {
        ++g_openEnumerations;
        Sleep(INFINITE);
        return nullptr;
    }
    bool Identify(const char*, FolderIdentity&) override { return false; }
};

// Holds the walk until the test releases it once: the event says so.
class CWalkHold
{
public:
    CWalkHold()
        : m_held(CreateEventA(nullptr, FALSE, FALSE, HeldWalkEventName(GetCurrentProcessId()).c_str())),
          m_release(
              CreateSemaphoreA(nullptr, 0, kHeldWalkMostReleases, HeldWalkReleaseName(GetCurrentProcessId()).c_str()))
    {
    }

    void Hold() const
    {
        SetEvent(m_held.get());
        WaitForSingleObject(m_release.get(), INFINITE);
    }

private:
    UniqueKernelHandle m_held;
    UniqueKernelHandle m_release;
};

// A folder's listing that holds once after its last name.
class CHeldAfterListing : public IFolderEnumeration
{
public:
    CHeldAfterListing(std::unique_ptr<IFolderEnumeration> listing, const CWalkHold& hold)
        : m_listing(std::move(listing)), m_hold(hold)
    {
    }

    bool Next(FolderEntry& entry) override
    {
        if (m_listing->Next(entry))
            return true;
        if (!m_held)
        {
            m_held = true;
            m_hold.Hold();
        }
        return false;
    }

private:
    std::unique_ptr<IFolderEnumeration> m_listing;
    const CWalkHold& m_hold;
    bool m_held = false;
};

// Whether the last name of path begins with prefix.
bool NameBeginsWith(const std::string& path, const char* prefix)
{
    const size_t slash = path.rfind('\\');
    return path.compare(slash == std::string::npos ? 0 : slash + 1, std::strlen(prefix), prefix) == 0;
}

class CHeldFolders : public IFolderEnumerator
{
public:
    explicit CHeldFolders(const CWalkHold& hold) : m_hold(hold) {}

    std::unique_ptr<IFolderEnumeration> Open(const char* pattern) override
    {
        if (FolderNameBeginsWith(pattern, kHoldBeforeOpening))
            m_hold.Hold();
        std::unique_ptr<IFolderEnumeration> listing = m_folders.Open(pattern);
        if (listing && FolderNameBeginsWith(pattern, kHoldAfterListing))
            return std::make_unique<CHeldAfterListing>(std::move(listing), m_hold);
        return listing;
    }
    bool Identify(const char* folder, FolderIdentity& identity) override
    {
        return m_folders.Identify(folder, identity);
    }

private:
    // "...\hold2\*"
    static bool FolderNameBeginsWith(const char* pattern, const char* prefix)
    {
        const std::string text = pattern;
        const size_t end = text.rfind('\\');
        return end != std::string::npos && end != 0 && NameBeginsWith(text.substr(0, end), prefix);
    }

    const CWalkHold& m_hold;
    CWin32FolderEnumerator m_folders;
};

// The platform's reads, held before each piece past a file's first MiB.
class CHeldReader : public CWin32FileReader
{
public:
    explicit CHeldReader(const CWalkHold& hold) : m_hold(hold) {}

    bool Open(const std::string& path) override
    {
        m_held = NameBeginsWith(path, kHoldWhileActing);
        m_read = 0;
        return CWin32FileReader::Open(path);
    }
    size_t Read(unsigned char* into, size_t count) override
    {
        if (m_held && m_read >= kHeldReadsFrom)
            m_hold.Hold();
        const size_t read = CWin32FileReader::Read(into, count);
        m_read += read;
        return read;
    }

private:
    static constexpr size_t kHeldReadsFrom = 1024 * 1024;

    const CWalkHold& m_hold;
    bool m_held = false;
    size_t m_read = 0;
};

size_t g_largestAllocation = SIZE_MAX;

// A walk that has been told to stop ends at its next entry: what this waits
// for is the worker being run at all. A walk never told to stop stays open.
void WaitForEnumerationsClosed()
{
    constexpr int kMostWaitMs = 20000;
    constexpr int kPollMs = 10;
    for (int waited = 0; g_openEnumerations != 0 && waited < kMostWaitMs; waited += kPollMs)
        Sleep(kPollMs);
}

} // namespace

// Every allocation of the process comes here, those of the nothrow forms too.
void* operator new(size_t size)
{
    void* memory = size <= g_largestAllocation ? std::malloc(size ? size : 1) : nullptr;
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    char walk[16] = "";
    GetEnvironmentVariableA("SORVANE_TEST_WALK", walk, sizeof walk);
    char largest[32] = "";
    if (GetEnvironmentVariableA("SORVANE_TEST_LARGEST_ALLOCATION", largest, sizeof largest))
        g_largestAllocation = std::strtoull(largest, nullptr, 10);
    const CWalkHold hold;
    FileSystemAccess files;
    if (std::strcmp(walk, "out of memory") == 0)
        files.folders = std::make_shared<COutOfMemoryFolders>();
    else if (std::strcmp(walk, "stuck") == 0)
        files.folders = std::make_shared<CStuckFolders>();
    else if (std::strcmp(walk, "endless") == 0)
        files.folders = std::make_shared<CEndlessFolders>();
    else if (std::strcmp(walk, "held") == 0)
    {
        files.folders = std::make_shared<CHeldFolders>(hold);
        files.textReaders = [&hold] { return std::make_unique<CHeldReader>(hold); };
        files.deleteFile = [&hold](const char* path) {
            if (NameBeginsWith(path, kHoldWhileActing))
                hold.Hold();
            return DeleteFileForGood(path);
        };
    }
    else
        return 2;
    {
        CSorvaneDlg dialog(files);
        dialog.DoModal();
    }
    if (std::strcmp(walk, "stuck") != 0)
        WaitForEnumerationsClosed();
    return g_openEnumerations == 0 ? 0 : 3;
}
