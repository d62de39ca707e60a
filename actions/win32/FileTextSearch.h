#pragma once
// Text For Search: which selected files hold the search text.
#include "actions/TextFileScan.h"
#include "actions/TextSearchOptions.h"
#include "actions/TextSearchReport.h"

#include <string>
#include <vector>

// Searches the first kTextSearchReadLimit bytes of every file, in order, for
// text as options say: in the bytes as they are, and in the UTF-16 files in
// that form (ScanFiles), reaching the files through files. Findings and
// failures go to report. False, with nothing searched, when the memory for
// the search is missing.
bool SearchFiles(const char* text, const TextSearchOptions& options, const std::vector<std::string>& paths,
                 ITextFileReader& files, CTextSearchReport& report);
