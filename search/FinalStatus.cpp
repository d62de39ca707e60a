/*
 * Words the closing status line from the totals, testing unread folders first so that they are
 * reported even with no file found.
 */
#include "search/FinalStatus.h"

#include <cstdio>

std::string FinalStatusText(const SearchTotals& totals)
{
    char text[128] = "";
    if (totals.unreadFolders > 0)
        std::snprintf(
            text, sizeof text, "%lld files found; %lld folders could not be read", totals.found, totals.unreadFolders);
    else if (totals.found > 0)
        std::snprintf(text, sizeof text, "%lld files found", totals.found);
    return text;
}
