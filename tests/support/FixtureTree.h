#pragma once
// Folder trees for a test to search, made under the temp folder and removed
// with everything in them when the test ends.
#include <windows.h>

#include <cstdint>
#include <string>

class CFixtureTree
{
public:
    // A new, empty folder with a name of its own. Throws CDriverError.
    CFixtureTree();
    ~CFixtureTree();
    CFixtureTree(const CFixtureTree&) = delete;
    CFixtureTree& operator=(const CFixtureTree&) = delete;

    const std::string& Root() const { return m_root; }
    // relative uses backslashes: "sub\\deeper\\x.txt".
    std::string PathOf(const std::string& relative) const;

    // A file of size bytes (sparse, so large sizes cost nothing), with any
    // missing parent folders.
    void AddFile(const std::string& relative, std::uint64_t size = 0) const;
    // A file with exactly these bytes, with any missing parent folders; its full path.
    std::string AddFileBytes(const std::string& relative, const std::string& bytes) const;
    // A folder with any missing parents; its full path.
    std::string AddFolder(const std::string& relative) const;
    // HIDDEN, SYSTEM, READONLY...: what the program's enumeration reports.
    void SetAttributes(const std::string& relative, DWORD attributes) const;
    // Last-write time as coordinated universal time.
    void SetLastWriteTime(const std::string& relative, const SYSTEMTIME& utc) const;

private:
    std::string m_root;
};

// Removes a folder with everything below it, read-only entries, names that
// the narrow path functions would alter and paths beyond MAX_PATH included.
void RemoveTree(const std::string& folder);
