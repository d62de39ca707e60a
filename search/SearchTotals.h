#pragma once
// The totals a search ends with: what the final status line reports.

// What a search has found and could not read, once it has ended.
struct SearchTotals
{
    long long found = 0;
    long long unreadFolders = 0;
};
