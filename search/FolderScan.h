#pragma once
// The directory walk, written against three small interfaces that the Win32
// side (or a test) implements. The walk keeps its own stack of open folders,
// so the depth of a tree is bounded by memory, not by the thread's stack.
#include <atomic>

#include "search/FolderEnumerator.h"
#include "search/ProgressSink.h"
#include "search/ResultSink.h"
#include "search/SearchQuery.h"

// What one walk works with, besides its query.
struct ScanContext
{
    IFolderEnumerator& folders;
    IResultSink& results;
    IProgressSink& progress;
    const std::atomic<bool>& stop;
};

struct ScanOutcome
{
    // The walk ran to its end (or the start folder could not be
    // enumerated); false when the stop flag or the list limit ended it.
    bool complete;
    // Folders below the start folder that could not be enumerated.
    long long unreadFolders;
};

// Clears the results and walks the tree below the query's folder
// depth-first, adding the path below that folder of every file whose name
// matches the name pattern, matches no exclusion and passes the bounds. A
// folder whose name matches an exclusion is not entered; a folder link is
// followed unless it leads back to a folder on the way down to it.
ScanOutcome ScanFolder(const ScanContext& context, const SearchQuery& query);
