#include "driver/GeneratedTree.h"

#include "support/DriverError.h"
#include "support/UnixSide.h"

#include <algorithm>
#include <cstdio>

std::string NumberedName(const char* prefix, int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "%s%04d", prefix, number);
    return name;
}

std::vector<std::string> GenerateFolders(const std::string& root, const std::vector<std::string>& groups,
                                         int foldersPerGroup, int filesPerFolder)
{
    const auto unixRoot = UnixPathOf(root);
    if (!unixRoot)
        throw CDriverError("no Linux path for " + root);
    std::string groupList;
    for (const auto& group : groups)
        groupList += " " + ShellQuoted(group);
    // The list of folders is written outside root, so that no walk meets it.
    const std::string script =
        "cd " + ShellQuoted(*unixRoot) + " && list=$(mktemp) && for g in" + groupList + "; do seq -f $g/d%04g 0 " +
        std::to_string(foldersPerGroup - 1) + "; done > $list && xargs mkdir -p < $list && for f in $(seq -f f%04g 0 " +
        std::to_string(filesPerFolder - 1) + "); do sed 's|$|/'$f'.txt|' $list; done" + " | xargs touch && rm $list";
    if (!RunUnixScript(script))
        throw CDriverError("the Linux side did not make the folders under " + root);
    std::vector<std::string> entries;
    for (const auto& group : groups)
    {
        for (int folder = 0; folder < foldersPerGroup; ++folder)
        {
            for (int file = 0; file < filesPerFolder; ++file)
                entries.push_back(group + "\\" + NumberedName("d", folder) + "\\" + NumberedName("f", file) + ".txt");
        }
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}
