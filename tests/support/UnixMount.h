#pragma once
// A file system of the test's own mounted over a folder (Linux side, as
// root), undone when the owner goes: a full disk, a folder that refuses new
// files.
#include <string>

class CUnixMount
{
public:
    // A tmpfs of this many bytes over folder, which then looks empty.
    static CUnixMount SmallDisk(const std::string& folder, int bytes);
    // folder itself again, read-only: its files stay readable, nothing can be
    // created, changed or renamed in it.
    static CUnixMount ReadOnly(const std::string& folder);

    CUnixMount(CUnixMount&& other) noexcept;
    CUnixMount& operator=(CUnixMount&&) = delete;
    ~CUnixMount();
    // False when the mount could not be made (not root, not under Wine).
    explicit operator bool() const { return !m_unixFolder.empty(); }
    // Fills the mount's free space with one file, "filler".
    bool Fill() const;

private:
    explicit CUnixMount(std::string unixFolder) : m_unixFolder(std::move(unixFolder)) {}
    static CUnixMount Mount(const std::string& folder, const std::string& commands);

    std::string m_unixFolder;
};
