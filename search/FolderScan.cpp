#include "search/FolderScan.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "search/NamePatternList.h"
#include "text/Path.h"

namespace
{

bool IsDotEntry(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// One walk: the open folders from the start folder down to the one being
// listed, each with its own enumeration. The paths are built from names
// exactly as the enumeration reports them: trimming " old" to "old" would
// list (and later act on) a different file. A folder's identity is taken
// only once a link is met below it, and then kept with it.
class CFolderWalk
{
public:
    CFolderWalk(const ScanContext& context, const SearchQuery& query, const char* start)
        : m_context(context), m_query(query), m_path(start),
          m_names(CNamePatternList::NameFilter(query.namePattern, query.encoding)),
          m_excluded(CNamePatternList::Exclusions(query.excludePattern, query.encoding)),
          m_skippedAttributes(query.includeHidden ? kSkippedWithHiddenAttributes : kSkippedAttributes)
    {
    }

    ScanOutcome Run();

private:
    // How long the walk's texts were before a folder was entered: what is
    // left of them when it is left.
    struct ParentLengths
    {
        size_t path;
        size_t relative;
        size_t status;
    };

    struct FolderOnPath
    {
        std::unique_ptr<IFolderEnumeration> entries;
        ParentLengths parent;
        size_t pathLength; // of its own path, in m_path
        bool identityTaken;
        std::optional<FolderIdentity> identity; // none when it could not be taken
    };

    std::unique_ptr<IFolderEnumeration> OpenCurrentFolder();
    void EnterSubfolder(const char* name);
    // The identity of the folder that the link named name leads to; nothing
    // when the link is not to be entered: its folder is on the current path
    // (passed over), or it cannot be opened (counted as not read).
    std::optional<FolderIdentity> LinkTarget(const char* name);
    bool IsOnCurrentPath(const FolderIdentity& identity);
    void LeaveFolder();
    void ReturnToParent(const ParentLengths& parent);
    // False when the list is full: the walk ends.
    bool ListFile();
    ScanOutcome Abandon();

    const ScanContext& m_context;
    const SearchQuery& m_query;
    // The path of the folder being listed, as the walk built it.
    std::string m_path;
    // Its path below the start folder ("" for the start folder).
    std::string m_relative;
    // The status text as the walk last wrote it.
    std::string m_status;
    // The text of the entry being added to the results.
    std::string m_listed;
    // What the sinks hold, asked once.
    long long m_listCapacity = 0;
    size_t m_statusCapacity = 0;
    // The query's patterns, worked out once for the whole walk.
    const CNamePatternList m_names;
    const CNamePatternList m_excluded;
    const uint32_t m_skippedAttributes;
    // The folders from the start folder down to the one being listed.
    std::vector<FolderOnPath> m_onPath;
    FolderEntry m_entry;
    long long m_unreadFolders = 0;
};

ScanOutcome CFolderWalk::Run()
{
    std::unique_ptr<IFolderEnumeration> start = OpenCurrentFolder();
    if (!start)
        return {true, 0};
    m_listCapacity = m_context.results.Capacity();
    const int statusCapacity = m_context.progress.Capacity();
    m_statusCapacity = statusCapacity > 0 ? static_cast<size_t>(statusCapacity) : 0;
    // The walk writes every later status text itself: the one it starts
    // from is read once.
    std::string status(m_statusCapacity + 1, '\0');
    m_context.progress.ReadStatus(status.data(), statusCapacity);
    m_status = status.c_str();
    m_onPath.push_back({std::move(start), {}, m_path.size(), false, std::nullopt});

    while (!m_onPath.empty())
    {
        if (!m_onPath.back().entries->Next(m_entry))
        {
            LeaveFolder();
            continue;
        }
        // The flag orders no other data.
        if (m_context.stop.load(std::memory_order_relaxed))
            return Abandon();
        if (IsDotEntry(m_entry.name) || (m_entry.attributes & m_skippedAttributes) != 0)
            continue;
        const bool hasName = m_entry.name[0] != '\0';
        if ((m_entry.attributes & kAttributeDirectory) != 0)
        {
            if (!hasName)
                ++m_unreadFolders;
            else if (!m_excluded.Matches(m_entry.name))
                EnterSubfolder(m_entry.name);
            continue;
        }
        if (hasName && !ListFile())
            return Abandon();
    }
    return {true, m_unreadFolders};
}

std::unique_ptr<IFolderEnumeration> CFolderWalk::OpenCurrentFolder()
{
    const size_t length = m_path.size();
    AppendPathName(m_path, "*");
    std::unique_ptr<IFolderEnumeration> entries = m_context.folders.Open(m_path.c_str());
    m_path.resize(length);
    return entries;
}

void CFolderWalk::EnterSubfolder(const char* name)
{
    std::optional<FolderIdentity> identity;
    if ((m_entry.attributes & kAttributeReparsePoint) != 0)
    {
        identity = LinkTarget(name);
        if (!identity)
            return;
    }
    const ParentLengths parent{m_path.size(), m_relative.size(), m_status.size()};
    AppendPathName(m_path, name);
    AppendPathName(m_relative, name);
    // A longer text would not survive the dialog's next read of the status intact.
    if (m_status.size() + 1 + std::strlen(name) < m_statusCapacity)
    {
        m_status += '\\';
        m_status += name;
        m_context.progress.WriteStatus(m_status.c_str());
    }
    std::unique_ptr<IFolderEnumeration> entries = OpenCurrentFolder();
    if (!entries)
    {
        ++m_unreadFolders;
        ReturnToParent(parent);
        return;
    }
    m_onPath.push_back({std::move(entries), parent, m_path.size(), identity.has_value(), identity});
}

std::optional<FolderIdentity> CFolderWalk::LinkTarget(const char* name)
{
    const size_t length = m_path.size();
    AppendPathName(m_path, name);
    FolderIdentity target;
    const bool known = m_context.folders.Identify(m_path.c_str(), target);
    m_path.resize(length);
    if (!known)
    {
        ++m_unreadFolders;
        return std::nullopt;
    }
    // Everything below a folder on the current path is searched through it.
    if (IsOnCurrentPath(target))
        return std::nullopt;
    return target;
}

bool CFolderWalk::IsOnCurrentPath(const FolderIdentity& identity)
{
    for (FolderOnPath& folder : m_onPath)
    {
        if (!folder.identityTaken)
        {
            FolderIdentity taken;
            if (m_context.folders.Identify(m_path.substr(0, folder.pathLength).c_str(), taken))
                folder.identity = taken;
            folder.identityTaken = true;
        }
        if (folder.identity == identity)
            return true;
    }
    return false;
}

void CFolderWalk::LeaveFolder()
{
    const ParentLengths parent = m_onPath.back().parent;
    m_onPath.pop_back(); // closes its enumeration
    if (!m_onPath.empty())
        ReturnToParent(parent);
}

void CFolderWalk::ReturnToParent(const ParentLengths& parent)
{
    m_path.resize(parent.path);
    m_relative.resize(parent.relative);
    m_status.resize(parent.status);
    m_context.progress.WriteStatus(m_status.c_str());
}

bool CFolderWalk::ListFile()
{
    if (!m_names.Matches(m_entry.name) || m_excluded.Matches(m_entry.name))
        return true;
    // Counted before the bounds: a full list ends the walk at the next
    // matching name, whether or not that file would pass.
    if (m_context.results.Count() >= m_listCapacity)
        return false;
    if (!PassesSizeAndDate(m_entry, m_query))
        return true;
    m_listed = m_relative;
    AppendPathName(m_listed, m_entry.name);
    m_context.results.Add({m_listed.c_str(), {m_entry.size, m_entry.lastWriteTime}});
    return true;
}

// Closes every open folder, the deepest first, as the walk ends early.
ScanOutcome CFolderWalk::Abandon()
{
    while (!m_onPath.empty())
        LeaveFolder();
    return {false, m_unreadFolders};
}

} // namespace

ScanOutcome ScanFolder(const ScanContext& context, const SearchQuery& query)
{
    // Cleared before the folder is opened, so a missing folder empties the list.
    context.results.Clear();
    CTextBuffer start(query.folder.c_str());
    start.Trim();
    return CFolderWalk(context, query, start.Text()).Run();
}
