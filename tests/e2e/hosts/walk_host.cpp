// Sorvane's main dialog as Sorvane.exe runs it, but with its searches walking
// a folder enumeration chosen by SORVANE_TEST_WALK: "stuck" never returns
// from opening a folder, as a dead network share can hold the platform's
// enumeration; "endless" hands out names that never match, without end, and
// so answers Stop at its next entry; "held" walks the real folders but waits
// before opening each folder whose name begins with "hold" until the test
// lets it go on (see driver/HeldWalk.h); "out of memory" lists the files
// "first.txt" and "second.txt" and the folder "deeper", whose opening runs
// out of memory. SORVANE_TEST_LARGEST_ALLOCATION makes every larger
// allocation of the process fail. Exits with 0 when every enumeration
// opened has been closed by the time the dialog has gone, 3 otherwise.
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <memory>
#include <string>

#include "app/SorvaneDlg.h"
#include "framework/system/UniqueHandle.h"
#include "search/win32/Win32FolderEnumerator.h"
#include "driver/HeldWalkNames.h"

namespace {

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

class CHeldFolders : public IFolderEnumerator
{
public:
    CHeldFolders()
        : m_held(CreateEventA(nullptr, FALSE, FALSE, HeldWalkEventName(GetCurrentProcessId()).c_str())),
          m_release(CreateSemaphoreA(nullptr, 0, kHeldWalkMostReleases,
                                     HeldWalkReleaseName(GetCurrentProcessId()).c_str()))
    {
    }

    std::unique_ptr<IFolderEnumeration> Open(const char* pattern) override
    {
        if (IsHoldFolder(pattern))
        {
            SetEvent(m_held.get());
            WaitForSingleObject(m_release.get(), INFINITE);
        }
        return m_folders.Open(pattern);
    }
    bool Identify(const char* folder, FolderIdentity& identity) override
    {
        return m_folders.Identify(folder, identity);
    }

private:
    // "...\hold2\*"
    static bool IsHoldFolder(const char* pattern)
    {
        const std::string text = pattern;
        const size_t end = text.rfind('\\');
        if (end == std::string::npos || end == 0)
            return false;
        const size_t start = text.rfind('\\', end - 1);
        return text.compare(start == std::string::npos ? 0 : start + 1, 4, "hold") == 0;
    }

    UniqueKernelHandle m_held;
    UniqueKernelHandle m_release;
    CWin32FolderEnumerator m_folders;
};

size_t g_largestAllocation = SIZE_MAX;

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
    std::shared_ptr<IFolderEnumerator> folders;
    if (std::strcmp(walk, "out of memory") == 0)
        folders = std::make_shared<COutOfMemoryFolders>();
    else if (std::strcmp(walk, "stuck") == 0)
        folders = std::make_shared<CStuckFolders>();
    else if (std::strcmp(walk, "endless") == 0)
        folders = std::make_shared<CEndlessFolders>();
    else if (std::strcmp(walk, "held") == 0)
        folders = std::make_shared<CHeldFolders>();
    else
        return 2;
    {
        CSorvaneDlg dialog(folders);
        dialog.DoModal();
    }
    return g_openEnumerations == 0 ? 0 : 3;
}
