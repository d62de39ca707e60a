/*
 * Creates a file, lets a callback fill it and keeps it only if each step up to the close worked.
 * WriteReport only builds the path; WriteWholeFile opens the file and WriteReportFile runs the
 * callback against a CReportFileOutput, which remembers failure between writes. The callback need
 * not pass errors on, because the output's error is read after it returns. A CUnfinishedFile
 * guards the file meanwhile and deletes it unless told that it is finished.
 */
#include "actions/win32/ReportFile.h"

#include <windows.h>

#include <string>
#include <utility>

#include "actions/ReportPath.h"
#include "framework/system/ExactPath.h"
#include "framework/system/SystemErrorText.h"
#include "framework/system/UniqueHandle.h"
#include "shell/win32/AssociatedApp.h"

namespace
{

// The report file's writes; the first failure's error is kept and nothing
// more is written. Stop is a failure too.
class CReportFileOutput : public IReportOutput
{
public:
    CReportFileOutput(HANDLE file, const std::atomic<bool>& stop) : m_file(file), m_stop(stop) {}

    bool Write(const char* bytes, size_t count) override
    {
        // Stop is looked at once per call, so a stop that comes after the last Write leaves a
        // whole file and counts as success.
        if (m_stop)
            m_error = ERROR_CANCELLED;
        while (m_error == ERROR_SUCCESS && count > 0)
        {
            // WriteFile takes a 32-bit count, so larger blocks go in pieces: 5,000,000,000 bytes
            // are written as 4,294,967,295 and then 705,032,705.
            const DWORD chunk = count > MAXDWORD ? MAXDWORD : static_cast<DWORD>(count);
            DWORD written = 0;
            if (!WriteFile(m_file, bytes, chunk, &written, nullptr))
                m_error = GetLastError();
            else if (written < chunk)
                m_error = ERROR_HANDLE_DISK_FULL;
            bytes += written;
            count -= written;
        }
        return m_error == ERROR_SUCCESS;
    }

    DWORD Error() const { return m_error; }

private:
    HANDLE m_file;
    const std::atomic<bool>& m_stop;
    DWORD m_error = ERROR_SUCCESS;
};

// A report file that was not written to its end goes: no one may take a
// short report for a whole one. Also when an exception leaves the writing.
class CUnfinishedFile
{
public:
    CUnfinishedFile(std::wstring path, UniqueKernelHandle& file) : m_path(std::move(path)), m_file(file) {}
    ~CUnfinishedFile()
    {
        if (m_finished)
            return;
        // The handle has to be closed first: the file was opened without FILE_SHARE_DELETE, so
        // DeleteFileW would fail while it is open.
        m_file.reset();
        DeleteFileW(m_path.c_str());
    }
    CUnfinishedFile(const CUnfinishedFile&) = delete;
    CUnfinishedFile& operator=(const CUnfinishedFile&) = delete;

    void Finished() { m_finished = true; }

private:
    const std::wstring m_path;
    // Refers to the caller's handle, which must outlive this object; it may already have been
    // released by then.
    UniqueKernelHandle& m_file;
    bool m_finished = false;
};

// Writes the report; ERROR_SUCCESS once it is written and closed, else the
// error of the first write or of the close.
DWORD WriteReportFile(const std::wstring& path, UniqueKernelHandle& file,
                      const std::function<void(IReportOutput&)>& write, const std::atomic<bool>& stop)
{
    CUnfinishedFile unfinished(path, file);
    CReportFileOutput output(file.get(), stop);
    write(output);
    DWORD error = output.Error();
    // The handle is released to CloseHandle rather than reset, so that a failure of the close is
    // seen and the handle is not closed twice.
    if (error == ERROR_SUCCESS && !CloseHandle(file.release()))
        error = GetLastError();
    // Must stay after the close: until Finished is called, any way out of this function deletes
    // the file.
    if (error == ERROR_SUCCESS)
        unfinished.Finished();
    return error;
}

} // namespace

WrittenReport WriteReport(const char* settingsPath, const char* fileName,
                          const std::function<void(IReportOutput&)>& write, const std::atomic<bool>& stop)
{
    return WriteWholeFile(MakeReportPath(settingsPath, fileName).Text(), write, stop);
}

WrittenReport WriteWholeFile(std::string path, const std::function<void(IReportOutput&)>& write,
                             const std::atomic<bool>& stop)
{
    WrittenReport report;
    // The path is moved before anything can fail, so the caller gets it in each outcome; from here
    // on path itself must not be read.
    report.path = std::move(path);
    const std::wstring exactPath = ExactPath(report.path.c_str());
    // Shared as the C runtime's fopen shares it.
    UniqueKernelHandle file(CreateFileW(exactPath.c_str(),
                                        GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr,
                                        CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL,
                                        nullptr));
    if (exactPath.empty() || !file)
    {
        report.problem = "Unable to create file: " + report.path;
        return report;
    }
    const DWORD error = WriteReportFile(exactPath, file, write, stop);
    // ERROR_CANCELLED is the mark Write leaves for a stop, which is reported through stopped and
    // not as a problem.
    if (error == ERROR_CANCELLED)
        report.stopped = true;
    else if (error != ERROR_SUCCESS)
        report.problem = "Unable to write file: " + report.path + "\n" + SystemErrorText(error);
    return report;
}

bool RemoveReport(const std::string& path)
{
    const std::wstring exactPath = ExactPath(path.c_str());
    return !exactPath.empty() && DeleteFileW(exactPath.c_str());
}

std::optional<std::string> OpenReport(const std::string& path)
{
    // The buffer ends with this function, so its text is returned as a string of its own.
    CTextBuffer message;
    if (!LaunchAssociatedApp(path.c_str(), &message))
        return std::string(message.Text());
    return std::nullopt;
}
