#pragma once
// The Linux side of Wine, for fixtures that Win32 cannot make (a folder that
// cannot be read) or makes too slowly (a folder of 50,000 entries: Wine
// looks through the whole folder for every new name). Wine starts Linux
// programs through CreateProcess; elsewhere these calls report false.
#include "support/Wait.h"

#include <optional>
#include <string>

// "/work/x/a.exe" -> "Z:\work\x\a.exe" (Wine maps the Unix root to drive Z:).
std::string WindowsPathOfUnixPath(const std::string& unixPath);

// The Linux path behind a Windows path; nothing when not under Wine.
std::optional<std::string> UnixPathOf(const std::string& windowsPath);

// Runs script with /bin/sh and returns true once it has ended with status
// 0; false when it cannot be started, fails or outlasts timeout. The script
// must hold no double quote or backslash.
bool RunUnixScript(const std::string& script, Milliseconds timeout = Milliseconds(60000));

// Quotes text for the shell (no single quote inside, see RunUnixScript).
std::string ShellQuoted(const std::string& text);

// Removes a Linux path with everything below it when it goes ("rm -rf", which
// never follows a link, where Win32 would remove the folder a link leads to
// and takes seconds for a big folder); nothing when unixPath is empty.
class CUnixRemoval
{
public:
    explicit CUnixRemoval(std::optional<std::string> unixPath) : m_unixPath(std::move(unixPath)) {}
    ~CUnixRemoval();
    CUnixRemoval(const CUnixRemoval&) = delete;
    CUnixRemoval& operator=(const CUnixRemoval&) = delete;

private:
    std::optional<std::string> m_unixPath;
};
