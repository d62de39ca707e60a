#pragma once
// What the actions need to know of files, from the file system.
#include <cstdint>
#include <string>
#include <vector>

#include "actions/FilesProgress.h"
#include "actions/FilesReport.h"

struct FileFacts
{
    uint64_t size;
    uint64_t lastWriteTicks; // FILETIME, UTC, as one number
};

// Looks up the one file that path names exactly (ExactPath: no wildcards, a
// "?" or "*" in it only makes the look-up fail). False when the file does
// not exist or cannot be reached.
bool QueryFile(const char* path, FileFacts& facts);

// Queries every file, in order, into a files report, each file counted as
// begun; files after a Stop are left out.
CFilesReport QueryFiles(const std::vector<std::string>& paths, CFilesProgress& progress);
