#pragma once
// Text For Search (1009): which selected files hold the text of 1010.
#include "actions/TextSearchReport.h"

#include <cstddef>
#include <string>
#include <vector>

// Only this many bytes from the start of each file are searched.
constexpr size_t kTextSearchReadLimit = 20971520;

// Searches the first kTextSearchReadLimit bytes of every file, in order, for
// text (byte for byte), reading each file whole into buffer, which holds
// kTextSearchReadLimit bytes. Findings and failures go to report.
void SearchFiles(const char* text, const std::vector<std::string>& paths, unsigned char* buffer,
                 TextSearchReport& report);
