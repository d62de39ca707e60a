/*
 * Joins each selected entry to the given folder; no selection gives an empty vector.
 */
#include "app/SelectedPaths.h"

#include "text/Path.h"

std::vector<std::string> GetSelectedPaths(const CListBox& results, const char* folder)
{
    std::vector<std::string> paths;
    for (const std::string& entry : results.GetSelectedEntries())
        paths.emplace_back(JoinPath(folder, entry.c_str()).Text());
    return paths;
}
