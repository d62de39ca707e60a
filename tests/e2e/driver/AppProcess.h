#pragma once
// A program under test, started in its own process and never left behind:
// the destructor ends it if it still runs, and a job object ends it should
// the test process itself die.
#include "framework/system/UniqueHandle.h"

#include "support/UnixSide.h"
#include "support/Wait.h"

#include <windows.h>

#include <string>

class CAppProcess
{
public:
    // Starts exePath with no arguments in currentFolder, its standard handles
    // on NUL so that it never holds the test's output. Throws CDriverError.
    CAppProcess(const std::string& exePath, const std::string& currentFolder);
    // The same with arguments after the quoted program path on its command
    // line, exactly as given.
    CAppProcess(const std::string& exePath, const std::string& currentFolder, const std::string& arguments);
    ~CAppProcess();
    CAppProcess(const CAppProcess&) = delete;
    CAppProcess& operator=(const CAppProcess&) = delete;

    DWORD Id() const { return m_started.processId(); }
    HANDLE Handle() const { return m_started.process(); }
    bool IsRunning() const;
    // True when the process has ended within timeout.
    bool WaitForExit(Milliseconds timeout) const;
    // Valid once the process has ended.
    DWORD ExitCode() const;

private:
    UniqueKernelHandle m_job;
    UniqueProcessInformation m_started;
};
