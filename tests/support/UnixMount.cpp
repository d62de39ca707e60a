#include "support/UnixMount.h"

#include "support/UnixSide.h"

#include <utility>

CUnixMount CUnixMount::Mount(const std::string& folder, const std::string& commands)
{
    const auto unixFolder = UnixPathOf(folder);
    if (!unixFolder || !RunUnixScript(commands + " " + ShellQuoted(*unixFolder)))
        return CUnixMount(std::string());
    return CUnixMount(*unixFolder);
}

CUnixMount CUnixMount::SmallDisk(const std::string& folder, int bytes)
{
    return Mount(folder, "mount -t tmpfs -o size=" + std::to_string(bytes) + " tmpfs");
}

CUnixMount CUnixMount::ReadOnly(const std::string& folder)
{
    const auto unixFolder = UnixPathOf(folder);
    if (!unixFolder)
        return CUnixMount(std::string());
    const std::string quoted = ShellQuoted(*unixFolder);
    return Mount(folder, "mount --bind " + quoted + " " + quoted + " && mount -o remount,bind,ro");
}

CUnixMount::CUnixMount(CUnixMount&& other) noexcept : m_unixFolder(std::exchange(other.m_unixFolder, std::string())) {}

CUnixMount::~CUnixMount()
{
    // Lazily: a Wine process may still hold the folder open.
    if (!m_unixFolder.empty())
        RunUnixScript("umount -l " + ShellQuoted(m_unixFolder));
}

bool CUnixMount::Fill() const
{
    // head fails when the disk is full, which is the point.
    return RunUnixScript("head -c 100000000 /dev/zero > " + ShellQuoted(m_unixFolder + "/filler") + " 2>/dev/null; " +
                         "test -s " + ShellQuoted(m_unixFolder + "/filler"));
}
