#include "driver/AppProcess.h"

#include "support/DriverError.h"

#include <vector>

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

UniqueKernelHandle OpenNulForChild()
{
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    UniqueKernelHandle nul(CreateFileA("NUL",
                                       GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       &inheritable,
                                       OPEN_EXISTING,
                                       0,
                                       nullptr));
    if (!nul)
        throw CDriverError("cannot open NUL");
    return nul;
}
} // namespace

CAppProcess::CAppProcess(const std::string& exePath, const std::string& currentFolder)
    : CAppProcess(exePath, currentFolder, "")
{
}

CAppProcess::CAppProcess(const std::string& exePath, const std::string& currentFolder, const std::string& arguments)
    : m_job(CreateKillOnCloseJob())
{
    const UniqueKernelHandle nul = OpenNulForChild();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = nul.get();

    std::string commandLine = "\"" + exePath + "\"";
    if (!arguments.empty())
        commandLine += " " + arguments;
    std::vector<char> writableCommandLine(commandLine.begin(), commandLine.end());
    writableCommandLine.push_back('\0');

    // Suspended until it is in the job, so that not even its start escapes.
    if (!CreateProcessA(exePath.c_str(),
                        writableCommandLine.data(),
                        nullptr,
                        nullptr,
                        TRUE,
                        CREATE_SUSPENDED,
                        nullptr,
                        currentFolder.c_str(),
                        &startup,
                        m_started.put()))
        throw CDriverError("cannot start " + exePath + " (error " + std::to_string(GetLastError()) + ")");
    if (!AssignProcessToJobObject(m_job.get(), m_started.process()))
    {
        TerminateProcess(m_started.process(), 1);
        throw CDriverError("AssignProcessToJobObject failed");
    }
    ResumeThread(m_started.thread());
}

CAppProcess::~CAppProcess()
{
    if (IsRunning())
    {
        TerminateProcess(m_started.process(), 1);
        WaitForExit(Milliseconds(5000));
    }
}

bool CAppProcess::IsRunning() const
{
    return WaitForSingleObject(m_started.process(), 0) == WAIT_TIMEOUT;
}

bool CAppProcess::WaitForExit(Milliseconds timeout) const
{
    return WaitForSingleObject(m_started.process(), static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
}

DWORD CAppProcess::ExitCode() const
{
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_started.process(), &code);
    return code;
}
