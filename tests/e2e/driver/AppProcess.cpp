#include "driver/AppProcess.h"

#include "driver/DriverError.h"

#include <algorithm>
#include <vector>

std::string WindowsPathOfUnixPath(const std::string& unixPath)
{
    std::string path = "Z:" + unixPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

namespace
{
UniqueKernelHandle CreateKillOnCloseJob()
{
    UniqueKernelHandle job(CreateJobObjectA(nullptr, nullptr));
    if (!job)
        throw CDriverError("CreateJobObjectA failed");
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits))
        throw CDriverError("SetInformationJobObject failed");
    return job;
}

UniqueFileHandle OpenNulForChild()
{
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    UniqueFileHandle nul(CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     &inheritable, OPEN_EXISTING, 0, nullptr));
    if (!nul)
        throw CDriverError("cannot open NUL");
    return nul;
}
} // namespace

CAppProcess::CAppProcess(const std::string& exePath, const std::string& currentFolder)
    : m_job(CreateKillOnCloseJob())
{
    const UniqueFileHandle nul = OpenNulForChild();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = nul.get();

    std::string commandLine = "\"" + exePath + "\"";
    std::vector<char> writableCommandLine(commandLine.begin(), commandLine.end());
    writableCommandLine.push_back('\0');

    PROCESS_INFORMATION started{};
    // Suspended until it is in the job, so that not even its start escapes.
    if (!CreateProcessA(exePath.c_str(), writableCommandLine.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED,
                        nullptr, currentFolder.c_str(), &startup, &started))
        throw CDriverError("cannot start " + exePath + " (error " + std::to_string(GetLastError()) + ")");
    m_process.reset(started.hProcess);
    const UniqueKernelHandle thread(started.hThread);
    m_id = started.dwProcessId;
    if (!AssignProcessToJobObject(m_job.get(), m_process.get()))
    {
        TerminateProcess(m_process.get(), 1);
        throw CDriverError("AssignProcessToJobObject failed");
    }
    ResumeThread(thread.get());
}

CAppProcess::~CAppProcess()
{
    if (IsRunning())
    {
        TerminateProcess(m_process.get(), 1);
        WaitForExit(Milliseconds(5000));
    }
}

bool CAppProcess::IsRunning() const
{
    return WaitForSingleObject(m_process.get(), 0) == WAIT_TIMEOUT;
}

bool CAppProcess::WaitForExit(Milliseconds timeout) const
{
    return WaitForSingleObject(m_process.get(), static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
}

DWORD CAppProcess::ExitCode() const
{
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process.get(), &code);
    return code;
}
