/*
 * Builds a throwaway folder tree under the temp folder for a test and removes it when the object
 * goes out of scope. The constructor makes a fresh root, and the adding methods take paths
 * relative to it and create missing parent folders first. Failures while building throw
 * CDriverError, so a test does not run on a half-made tree; removal ignores what Windows refuses
 * to delete.
 */
#include "support/FixtureTree.h"

#include "framework/system/UniqueHandle.h"
#include "support/DriverError.h"
#include "support/FileBytes.h"
#include "support/LongPath.h"

#include <atomic>

namespace
{
std::string TempFolder()
{
    char temp[MAX_PATH] = "";
    // When the buffer is too small the call returns the size it needs, hence the check against
    // sizeof temp.
    const DWORD length = GetTempPathA(sizeof temp, temp);
    if (length == 0 || length >= sizeof temp)
        throw CDriverError("no temp folder");
    return temp; // ends in a backslash
}

std::string FullPath(const std::string& path)
{
    char full[4096] = "";
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    // Falls back to the path as given when it cannot be completed or does not fit.
    return length == 0 || length >= sizeof full ? path : std::string(full);
}

std::string ParentOf(const std::string& path)
{
    const auto slash = path.find_last_of('\\');
    // "a\b\c" gives "a\b"; a path without a backslash gives an empty string, which ends the
    // recursion in CreateFolders.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void CreateFolders(const std::string& path)
{
    if (path.empty() || GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return;
    // Parents come first, since CreateDirectoryA makes one level: for "root\a\b" with only root
    // there, "root\a" is made before "root\a\b".
    CreateFolders(ParentOf(path));
    if (!CreateDirectoryA(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        throw CDriverError("cannot create folder " + path);
}
} // namespace

CFixtureTree::CFixtureTree()
{
    // The serial keeps two trees apart that one process makes within the same clock tick; the
    // process id does so for test processes running side by side.
    static std::atomic<unsigned> s_serial{0};
    m_root = TempFolder() + "sorvane-e2e-" + std::to_string(GetCurrentProcessId()) + "-" +
             std::to_string(GetTickCount()) + "-" + std::to_string(++s_serial);
    // An existing folder is an error here, unlike in CreateFolders: the root must start empty.
    if (!CreateDirectoryA(m_root.c_str(), nullptr))
        throw CDriverError("cannot create " + m_root);
}

CFixtureTree::~CFixtureTree()
{
    RemoveTree(m_root);
}

std::string CFixtureTree::PathOf(const std::string& relative) const
{
    return m_root + "\\" + relative;
}

void CFixtureTree::AddFile(const std::string& relative, std::uint64_t size) const
{
    const std::string path = PathOf(relative);
    CreateFolders(ParentOf(path));
    const UniqueKernelHandle file(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        throw CDriverError("cannot create " + path);
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    // Moving the end of the file sets the size without writing contents, so large files cost
    // little time.
    if (size && (!SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) || !SetEndOfFile(file.get())))
        throw CDriverError("cannot size " + path);
}

std::string CFixtureTree::AddFileBytes(const std::string& relative, const std::string& bytes) const
{
    const std::string path = PathOf(relative);
    CreateFolders(ParentOf(path));
    WriteFileBytes(path, bytes);
    return path;
}

std::string CFixtureTree::AddFolder(const std::string& relative) const
{
    const std::string path = PathOf(relative);
    CreateFolders(path);
    return path;
}

void CFixtureTree::SetAttributes(const std::string& relative, DWORD attributes) const
{
    if (!SetFileAttributesA(PathOf(relative).c_str(), attributes))
        throw CDriverError("cannot set attributes of " + relative);
}

void CFixtureTree::SetLastWriteTime(const std::string& relative, const SYSTEMTIME& utc) const
{
    const std::string path = PathOf(relative);
    FILETIME time;
    if (!SystemTimeToFileTime(&utc, &time))
        throw CDriverError("not a time");
    // Folders open only with FILE_FLAG_BACKUP_SEMANTICS.
    const UniqueKernelHandle file(CreateFileA(path.c_str(),
                                              FILE_WRITE_ATTRIBUTES,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                              nullptr,
                                              OPEN_EXISTING,
                                              FILE_FLAG_BACKUP_SEMANTICS,
                                              nullptr));
    // The two null times leave creation and last access as they are.
    if (!file || !SetFileTime(file.get(), nullptr, nullptr, &time))
        throw CDriverError("cannot set the last-write time of " + path);
}

namespace
{
void RemoveWideTree(const std::wstring& folder)
{
    {
        WIN32_FIND_DATAW entry;
        const UniqueFindHandle find(FindFirstFileW((folder + L"\\*").c_str(), &entry));
        for (bool more = bool(find); more; more = FindNextFileW(find.get(), &entry))
        {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            // Clears read-only, which would block the deletion. The folder test below uses the
            // attributes read by the find, so this reset does not affect it.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveWideTree(path);
            else
                DeleteFileW(path.c_str());
        }
    }
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(folder.c_str());
}
} // namespace

// The path is completed first because Windows does not resolve relative parts behind the "\\?\"
// prefix.
void RemoveTree(const std::string& folder)
{
    // Through "\\?\" paths: names ending in a dot or a blank and paths
    // beyond MAX_PATH go too.
    RemoveWideTree(VerbatimPath(FullPath(folder)));
}
