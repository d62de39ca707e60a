#include "settings/win32/WholeFileWrite.h"

#include "framework/system/ExactPath.h"
#include "framework/system/UniqueHandle.h"

HANDLE CWholeFileCalls::Create(const std::wstring& path)
{
    return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool CWholeFileCalls::Write(HANDLE file, const char* bytes, DWORD count)
{
    DWORD written = 0;
    return WriteFile(file, bytes, count, &written, nullptr) && written == count;
}

bool CWholeFileCalls::Flush(HANDLE file)
{
    return FlushFileBuffers(file);
}

bool CWholeFileCalls::Replace(const std::wstring& from, const std::wstring& to)
{
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

namespace
{

// A program that reads the file for a moment (a virus scanner, a backup, an
// editor) refuses its replacement meanwhile: the move is tried again a few
// times before the write gives up.
constexpr int kReplaceAttempts = 10;
constexpr DWORD kReplaceRetryMs = 20;

bool ReplaceTarget(const std::wstring& temporary, const std::wstring& target, CWholeFileCalls& calls)
{
    for (int attempt = 1;; ++attempt)
    {
        if (calls.Replace(temporary, target))
            return true;
        const DWORD error = GetLastError();
        if (attempt == kReplaceAttempts || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
            return false;
        Sleep(kReplaceRetryMs);
    }
}

bool WriteBeside(const std::wstring& temporary, const std::string& bytes, CWholeFileCalls& calls)
{
    UniqueKernelHandle file(calls.Create(temporary));
    if (!file)
        return false;
    if (!calls.Write(file.get(), bytes.data(), static_cast<DWORD>(bytes.size())) || !calls.Flush(file.get()))
        return false;
    return CloseHandle(file.release());
}

} // namespace

bool WriteWholeFile(const char* path, const std::string& bytes, CWholeFileCalls& calls)
{
    const std::wstring target = ExactPath(path);
    if (target.empty() || bytes.size() > MAXDWORD)
        return false;
    const std::wstring temporary = target + L".new";
    if (WriteBeside(temporary, bytes, calls) && ReplaceTarget(temporary, target, calls))
        return true;
    DeleteFileW(temporary.c_str());
    return false;
}

bool WriteWholeFile(const char* path, const std::string& bytes)
{
    CWholeFileCalls calls;
    return WriteWholeFile(path, bytes, calls);
}
