#include "support/UnixSide.h"

#include "framework/system/UniqueHandle.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <vector>

std::string WindowsPathOfUnixPath(const std::string& unixPath)
{
    std::string path = "Z:" + unixPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::optional<std::string> UnixPathOf(const std::string& windowsPath)
{
    using UnixFileName = char*(CDECL*)(const WCHAR*);
    const auto toUnix = reinterpret_cast<UnixFileName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix)
        return std::nullopt;
    const int size = MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, nullptr, 0);
    std::vector<WCHAR> wide(static_cast<size_t>(size));
    MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide.data(), size);
    char* unixPath = toUnix(wide.data());
    if (!unixPath)
        return std::nullopt;
    std::string path = unixPath;
    HeapFree(GetProcessHeap(), 0, unixPath);
    return path;
}

std::string ShellQuoted(const std::string& text)
{
    return "'" + text + "'";
}

bool RunUnixScript(const std::string& script, Milliseconds timeout)
{
    // Wine hands back no handle to wait on for a Linux program: the script
    // leaves a mark when it has succeeded.
    static std::atomic<unsigned> s_serial{0};
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    const std::string mark = std::string(temp) + "sorvane-e2e-unix-" + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(++s_serial) + ".done";
    const auto unixMark = UnixPathOf(mark);
    if (!unixMark)
        return false;
    std::string commandLine = "/bin/sh -c \"(" + script + ") && touch " + ShellQuoted(*unixMark) + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    UniqueProcessInformation started;
    if (!CreateProcessA(
            "Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, started.put()))
        return false;
    const bool done = WaitUntil(
        [&] { return GetFileAttributesA(mark.c_str()) != INVALID_FILE_ATTRIBUTES; }, timeout, Milliseconds(20));
    DeleteFileA(mark.c_str());
    return done;
}

CUnixRemoval::~CUnixRemoval()
{
    if (m_unixPath)
        RunUnixScript("rm -rf " + ShellQuoted(*m_unixPath));
}
