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

// Creates the folder (its parent must exist). Throws DriverError.
void CreateFolderVerbatim(const std::string& absolutePath);
// Creates or replaces the file with these bytes. Throws DriverError.
void WriteFileVerbatim(const std::string& absolutePath, const std::string& bytes);
// Removes a folder with everything below it, whatever the names and depth.
void RemoveTreeVerbatim(const std::string& absolutePath);

// Declared after a FixtureTree, clears its folder before the tree's own
// removal, which cannot reach such names.
class VerbatimTreeRemoval
{
public:
    explicit VerbatimTreeRemoval(std::string root) : m_root(std::move(root)) {}
    ~VerbatimTreeRemoval() { RemoveTreeVerbatim(m_root); }
    VerbatimTreeRemoval(const VerbatimTreeRemoval&) = delete;
    VerbatimTreeRemoval& operator=(const VerbatimTreeRemoval&) = delete;

private:
    std::string m_root;
};
