#pragma once
// A program under test, started in its own process and never left behind:
// the destructor ends it if it still runs, and a job object ends it should
// the test process itself die.
#include "framework/UniqueHandle.h"

#include "driver/Wait.h"

#include <windows.h>

#include <string>

// "/work/x/a.exe" -> "Z:\work\x\a.exe" (Wine maps the Unix root to drive Z:).
std::string WindowsPathOfUnixPath(const std::string& unixPath);

class CAppProcess
{
public:
    // Starts exePath with no arguments in currentFolder, its standard handles
    // on NUL so that it never holds the test's output. Throws CDriverError.
    CAppProcess(const std::string& exePath, const std::string& currentFolder);
    ~CAppProcess();
    CAppProcess(const CAppProcess&) = delete;
    CAppProcess& operator=(const CAppProcess&) = delete;

    DWORD Id() const { return m_id; }
    HANDLE Handle() const { return m_process.get(); }
    bool IsRunning() const;
    // True when the process has ended within timeout.
    bool WaitForExit(Milliseconds timeout) const;
    // Valid once the process has ended.
    DWORD ExitCode() const;

private:
    UniqueKernelHandle m_job;
    UniqueKernelHandle m_process;
    DWORD m_id = 0;
};
