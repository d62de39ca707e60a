#include "search/FolderScan.h"

#include <cstring>

#include "search/NamePattern.h"
#include "search/SearchFilter.h"
#include "text/Path.h"

namespace {

// Paths below the start folder are built from names exactly as the
// enumeration reports them: trimming " old" to "old" would list (and later
// act on) a different file.
CTextBuffer JoinFoundName(const char* base, const char* name)
{
    CTextBuffer path(base);
    AppendPathName(path, name);
    return path;
}

bool IsDotEntry(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

bool ScanLevel(const ScanContext& context, const char* folder, const char* relativePrefix);

// Descends into one subfolder with the status line showing it; false when
// the descent was ended by the stop flag or the list limit.
bool ScanSubfolder(const ScanContext& context, const char* folder, const char* relativePrefix,
                   const char* name)
{
    const CTextBuffer path = JoinFoundName(folder, name);
    const CTextBuffer prefix = relativePrefix ? JoinFoundName(relativePrefix, name) : CTextBuffer(name);

    IProgressSink& progress = context.progress;
    char status[kStatusCapacity] = "";
    progress.ReadStatus(status, kStatusCapacity);
    const size_t statusLength = std::strlen(status);
    const size_t nameLength = std::strlen(name);
    // A longer text would not survive the next read of the status intact.
    if (statusLength + 1 + nameLength < kStatusCapacity)
    {
        status[statusLength] = '\\';
        std::memcpy(status + statusLength + 1, name, nameLength + 1);
        progress.WriteStatus(status);
        status[statusLength] = '\0';
    }
    const bool complete = ScanLevel(context, path.Text(), prefix.Text());
    progress.WriteStatus(status);
    return complete;
}

// One level below the already trimmed start folder; relativePrefix is null
// for the start folder itself.
bool ScanLevel(const ScanContext& context, const char* folder, const char* relativePrefix)
{
    FolderEntry entry;
    std::unique_ptr<IFolderEnumeration> enumeration;
    {
        const CTextBuffer pattern = JoinFoundName(folder, "*");
        enumeration = context.folders.Open(pattern.Text(), entry);
    }
    if (!enumeration)
        return true;

    // Every return below closes the enumeration by destroying it.
    do
    {
        // The flag orders no other data.
        if (context.stop.load(std::memory_order_relaxed))
            return false;
        if (IsDotEntry(entry.name) || (entry.attributes & kSkippedAttributes) != 0)
            continue;
        if ((entry.attributes & kAttributeDirectory) != 0)
        {
            if (!ScanSubfolder(context, folder, relativePrefix, entry.name))
                return false;
            continue;
        }
        if (!MatchNamePattern(entry.name, context.pattern, context.encoding))
            continue;
        // Counted before the bounds: a full list ends the walk at the next
        // matching name, whether or not that file would pass.
        if (context.results.Count() >= kResultListLimit)
            return false;
        if (!PassesSizeAndDate(entry, context.criteria))
            continue;
        if (relativePrefix)
            context.results.Add(JoinFoundName(relativePrefix, entry.name).Text());
        else
            context.results.Add(entry.name);
    } while (enumeration->Next(entry));
    return true;
}

} // namespace

bool ScanFolder(const ScanContext& context, const char* folder, const char* relativePrefix)
{
    if (relativePrefix)
        return ScanLevel(context, folder, relativePrefix);
    // Cleared before the folder is opened, so a missing folder empties the list.
    context.results.Clear();
    CTextBuffer start(folder);
    start.Trim();
    return ScanLevel(context, start.Text(), nullptr);
}
