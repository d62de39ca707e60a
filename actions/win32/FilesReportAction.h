#pragma once
// Report: the files report of the selected entries.
#include "actions/FilesReport.h"

#include <string>
#include <vector>

// Queries every file, in order, into a report.
CFilesReport QueryFiles(const std::vector<std::string>& paths);
