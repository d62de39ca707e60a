#include "actions/ContainingFolders.h"

#include <set>

std::vector<std::string> FirstPathPerFolder(const std::vector<std::string>& paths)
{
    std::vector<std::string> firsts;
    std::set<std::string> folders;
    for (const std::string& path : paths)
    {
        const size_t separator = path.rfind('\\');
        const std::string folder = separator == std::string::npos ? path : path.substr(0, separator);
        if (folders.insert(folder).second)
            firsts.push_back(path);
    }
    return firsts;
}
