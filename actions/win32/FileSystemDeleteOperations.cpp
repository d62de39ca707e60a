#include "actions/win32/FileSystemDeleteOperations.h"

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <string>

#include "framework/system/ExactPath.h"
#include "framework/system/WideText.h"

namespace
{

// The shell's operations take a path by the platform's rules: only one
// that those rules leave as it is names the file that was listed.
bool ShellTakesAsItIs(const std::wstring& path)
{
    if (path.empty() || path.size() >= MAX_PATH || path.find_first_of(L"*?") != std::wstring::npos)
        return false;
    wchar_t full[MAX_PATH];
    const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    return length == path.size() && path.compare(0, length, full, length) == 0;
}

// The calling thread in a single-threaded apartment for one scope, as the
// shell's operations expect.
class CComApartment
{
public:
    CComApartment() : m_initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~CComApartment()
    {
        if (m_initialised)
            CoUninitialize();
    }
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;

private:
    const bool m_initialised;
};

} // namespace

bool MayWriteFile(const char* path)
{
    // What the C runtime's write-access test tells, for the exact path.
    const std::wstring exact = ExactPath(path);
    const DWORD attributes = exact.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(exact.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) == 0;
}

bool DeleteFileForGood(const char* path)
{
    const std::wstring exact = ExactPath(path);
    return !exact.empty() && DeleteFileW(exact.c_str());
}

bool MoveFileToRecycleBin(const char* path)
{
    std::wstring wide;
    if (!AnsiToWideExactly(path, wide) || !ShellTakesAsItIs(wide))
        return false;
    // The shell would take a folder whole, and ask about a file that is not
    // there.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    const CComApartment apartment;
    // The list of names ends in an empty one.
    const std::wstring names = wide + L'\0';
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = names.c_str();
    // A file that cannot be recycled would be destroyed without a word:
    // the shell asks first instead.
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT | FOF_WANTNUKEWARNING;
    if (SHFileOperationW(&operation) != 0 || operation.fAnyOperationsAborted)
        return false;
    return GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES;
}
