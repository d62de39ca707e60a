#pragma once
// The status line once a search has ended.
#include <string>

#include "search/SearchTotals.h"

// "%lld files found", with "; %lld folders could not be read" after it when
// any folder could not be read; "" when nothing was found and nothing missed.
std::string FinalStatusText(const SearchTotals& totals);
