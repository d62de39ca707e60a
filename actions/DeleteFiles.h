#pragma once
// Removing files, one by one, on a worker that answers Stop between files.
// Delete removes them for good in two steps with the user's question
// between them: every file is tested for write access first, and only when
// none fails and the user confirms the count are they removed. Moving to the
// Recycle Bin is the second step alone. Removal stops at the tenth failure.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "actions/FilesProgress.h"

// One file at its full path: true when the test passed or the file was
// removed.
using FileOperation = std::function<bool(const char* path)>;

// "File is locked: <path>" for every file, in order, that mayWrite refuses;
// every file is tested unless Stop comes first.
std::vector<std::string> FindLockedFiles(const std::vector<std::string>& paths, const FileOperation& mayWrite,
                                         CFilesProgress& progress);

// "Are you sure that you want to permenantly delete <count> files"
std::string DeleteQuestion(size_t count);

struct RemovalOutcome
{
    size_t removed = 0;
    // problemPrefix and the path of each file that could not be removed.
    std::vector<std::string> problems;
};

// Removes the files in order with remove, until the last one, Stop, or the
// tenth failure. outcome holds what has come of it so far, whatever ends it.
void RemoveFiles(const std::vector<std::string>& paths, const FileOperation& remove, const char* problemPrefix,
                 CFilesProgress& progress, RemovalOutcome& outcome);
