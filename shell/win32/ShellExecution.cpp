#include "shell/win32/ShellExecution.h"

#include "framework/system/AnsiText.h"
#include "shell/CommandLine.h"

#include <objbase.h>
#include <shellapi.h>

#include <string>

namespace
{

// Shell handlers run as COM objects on this thread; COM stays as it was
// found once the call has returned.
class CComApartment
{
public:
    CComApartment() : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~CComApartment()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;

private:
    HRESULT m_result;
};

// The error that the shell's result code stands for; ERROR_SUCCESS for
// a code it does not name. Wine leaves the last error as it found it, so
// this code is the one both platforms give.
DWORD ErrorOfResult(HINSTANCE result)
{
    switch (reinterpret_cast<INT_PTR>(result))
    {
    case SE_ERR_FNF:
        return ERROR_FILE_NOT_FOUND;
    case SE_ERR_PNF:
        return ERROR_PATH_NOT_FOUND;
    case SE_ERR_ACCESSDENIED:
        return ERROR_ACCESS_DENIED;
    case SE_ERR_OOM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case SE_ERR_SHARE:
        return ERROR_SHARING_VIOLATION;
    case SE_ERR_DLLNOTFOUND:
        return ERROR_DLL_NOT_FOUND;
    case SE_ERR_DDETIMEOUT:
    case SE_ERR_DDEFAIL:
    case SE_ERR_DDEBUSY:
        return ERROR_DDE_FAIL;
    case SE_ERR_ASSOCINCOMPLETE:
    case SE_ERR_NOASSOC:
        return ERROR_NO_ASSOCIATION;
    default:
        return ERROR_SUCCESS;
    }
}

} // namespace

DWORD CShellExecution::Execute(const char* path, const char* verb, const char* className)
{
    const std::wstring file = AnsiToWide(path);
    const std::wstring verbName = AnsiToWide(verb);
    const std::wstring classKey = AnsiToWide(className);
    const std::wstring folder = AnsiToWide(kWorkingFolder);
    if (file.empty() || verbName.empty() || classKey.empty())
        return ERROR_NO_UNICODE_TRANSLATION;

    const CComApartment apartment;
    SHELLEXECUTEINFOW execute{};
    execute.cbSize = sizeof execute;
    // The call returns once the handler has been handed the file, before COM goes.
    execute.fMask = SEE_MASK_CLASSNAME | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    execute.lpVerb = verbName.c_str();
    execute.lpFile = file.c_str();
    execute.lpClass = classKey.c_str();
    execute.lpDirectory = folder.c_str();
    execute.nShow = SW_SHOWNORMAL;
    SetLastError(ERROR_SUCCESS);
    if (ShellExecuteExW(&execute))
        return ERROR_SUCCESS;
    const DWORD lastError = GetLastError();
    if (const DWORD error = ErrorOfResult(execute.hInstApp))
        return error;
    return lastError != ERROR_SUCCESS ? lastError : ERROR_NO_ASSOCIATION;
}
