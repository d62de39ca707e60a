#pragma once
// An in-memory folder tree behind IFolderEnumerator. Folders are keyed by the
// path the walk builds ("" for the current directory); every folder lists "."
// and ".." first, then its entries in the order given. Links lead from a path
// to a folder, and a path is followed through every link on it, as opening
// it would. A folder lies on a volume (7 unless given) and has a file index
// counted on that volume from 1. Opens, closes and identity look-ups go into
// the shared call log, and the tree counts enumerations still open.
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "search/FolderEnumerator.h"
#include "unit/RecordingSinks.h"

struct FakeEntry
{
    std::string name;
    uint32_t attributes = 0;
    uint64_t size = 0;
    uint64_t lastWriteTime = 0;
};

inline FakeEntry File(std::string name, uint64_t size = 0, uint32_t attributes = 0)
{
    return {std::move(name), attributes, size, 0};
}

inline FakeEntry Dir(std::string name, uint32_t attributes = 0)
{
    return {std::move(name), kAttributeDirectory | attributes, 0, 0};
}

// A folder link, as the enumeration lists it; AddLink says where it leads.
inline FakeEntry Link(std::string name)
{
    return Dir(std::move(name), kAttributeReparsePoint);
}

class CFakeFolderTree : public IFolderEnumerator
{
public:
    explicit CFakeFolderTree(CCallLog& log) : m_log(log) {}

    // A folder that can be enumerated; a Dir entry without one cannot be.
    void AddFolder(const std::string& path, std::vector<FakeEntry> entries, uint64_t volume = 7)
    {
        Folder& folder = m_folders[path];
        folder.identity = {volume, ++m_fileIndexes[volume]};
        folder.entries = {Dir("."), Dir("..")};
        for (FakeEntry& entry : entries)
            folder.entries.push_back(std::move(entry));
    }

    // The enumeration of path fails (as FindNextFileA on an error) once it
    // has handed out this many entries, the dot entries included.
    void FailAfter(const std::string& path, size_t handedOut) { m_folders.at(path).failAfter = handedOut; }

    // The link at path leads to the folder target (which may not exist).
    void AddLink(const std::string& path, const std::string& target) { m_links[path] = target; }

    int OpenEnumerations() const { return m_open; }

    bool Identify(const char* path, FolderIdentity& identity) override
    {
        std::string folderPath = path;
        if (!folderPath.empty() && folderPath.back() == '\\')
            folderPath.pop_back();
        const auto found = m_folders.find(Followed(folderPath));
        if (found == m_folders.end())
        {
            m_log.Line(std::string("identify ") + path + " failed");
            return false;
        }
        m_log.Line(std::string("identify ") + path);
        identity = found->second.identity;
        return true;
    }

    std::unique_ptr<IFolderEnumeration> Open(const char* pattern) override
    {
        const Folder* folder = Find(pattern);
        if (!folder)
        {
            m_log.Line(std::string("open ") + pattern + " failed");
            return nullptr;
        }
        m_log.Line(std::string("open ") + pattern);
        return std::make_unique<CEnumeration>(*this, pattern, *folder);
    }

private:
    struct Folder
    {
        std::vector<FakeEntry> entries;
        size_t failAfter = SIZE_MAX;
        FolderIdentity identity{};
    };

    class CEnumeration : public IFolderEnumeration
    {
    public:
        CEnumeration(CFakeFolderTree& tree, std::string pattern, const Folder& folder)
            : m_tree(tree), m_pattern(std::move(pattern)), m_folder(folder)
        {
            ++m_tree.m_open;
        }
        ~CEnumeration() override
        {
            --m_tree.m_open;
            m_tree.m_log.Line("close " + m_pattern);
        }

        bool Next(FolderEntry& entry) override
        {
            if (m_next >= m_folder.entries.size() || m_next >= m_folder.failAfter)
                return false;
            const FakeEntry& source = m_folder.entries[m_next++];
            std::snprintf(entry.name, sizeof entry.name, "%s", source.name.c_str());
            entry.attributes = source.attributes;
            entry.size = source.size;
            entry.lastWriteTime = source.lastWriteTime;
            return true;
        }

    private:
        CFakeFolderTree& m_tree;
        std::string m_pattern;
        const Folder& m_folder;
        size_t m_next = 0;
    };

    // "C:\data\*" names "C:\data", "*" the current directory; any other
    // pattern names no folder.
    const Folder* Find(const std::string& pattern) const
    {
        std::string path;
        if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, "\\*") == 0)
            path = pattern.substr(0, pattern.size() - 2);
        else if (pattern != "*")
            return nullptr;
        const auto found = m_folders.find(Followed(path));
        return found == m_folders.end() ? nullptr : &found->second;
    }

    // path with every link on it replaced by the folder it leads to, from
    // its start on.
    std::string Followed(std::string path) const
    {
        for (size_t end = 0; end <= path.size();)
        {
            end = path.find('\\', end);
            if (end == std::string::npos)
                end = path.size();
            const auto link = m_links.find(path.substr(0, end));
            if (link != m_links.end())
            {
                path = link->second + path.substr(end);
                end = link->second.size();
            }
            ++end;
        }
        return path;
    }

    CCallLog& m_log;
    std::map<std::string, Folder> m_folders;
    std::map<std::string, std::string> m_links;
    std::map<uint64_t, uint64_t> m_fileIndexes; // the last given on each volume
    int m_open = 0;
};
