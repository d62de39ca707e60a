// Sorvane's main dialog as Sorvane.exe runs it, but with its searches walking
// a folder enumeration chosen by SORVANE_TEST_WALK: "stuck" never returns
// from opening a folder, as a dead network share can hold the platform's
// enumeration; "endless" hands out names that never match, without end, and
// so answers Stop at its next entry; "held" walks the real folders but waits
// before opening each folder whose name begins with "hold" until the test
// lets it go on (see driver/HeldWalk.h). Exits with 0 when every enumeration
// opened has been closed by the time the dialog has gone, 3 otherwise.
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/SorvaneDlg.h"
#include "framework/UniqueHandle.h"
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

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    char walk[16] = "";
    GetEnvironmentVariableA("SORVANE_TEST_WALK", walk, sizeof walk);
    std::shared_ptr<IFolderEnumerator> folders;
    if (std::strcmp(walk, "stuck") == 0)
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
