#pragma once
// Files and folders whose names the narrow Win32 path functions would alter
// or refuse: names ending in a dot or a blank, and paths beyond MAX_PATH.
// They are made and removed through "\\?\" paths, which Windows takes as
// they are.
#include <string>
#include <utility>

// "C:\a\b." -> L"\\?\C:\a\b." (the narrow text in the system code page).
std::wstring VerbatimPath(const std::string& absolutePath);
std::wstring WideText(const std::string& narrow);
std::string NarrowText(const std::wstring& wide);

// Creates the folder (its parent must exist). Throws CDriverError.
void CreateFolderVerbatim(const std::string& absolutePath);
// Creates or replaces the file with these bytes. Throws CDriverError.
void WriteFileVerbatim(const std::string& absolutePath, const std::string& bytes);
// Removes a folder with everything below it, whatever the names and depth.
void RemoveTreeVerbatim(const std::string& absolutePath);

// Declared after a CFixtureTree, clears its folder before the tree's own
// removal, which cannot reach such names.
class CVerbatimTreeRemoval
{
public:
    explicit CVerbatimTreeRemoval(std::string root) : m_root(std::move(root)) {}
    ~CVerbatimTreeRemoval() { RemoveTreeVerbatim(m_root); }
    CVerbatimTreeRemoval(const CVerbatimTreeRemoval&) = delete;
    CVerbatimTreeRemoval& operator=(const CVerbatimTreeRemoval&) = delete;

private:
    std::string m_root;
};
