#include "support/LargeTree.h"

#include "framework/system/UniqueHandle.h"
#include "support/DriverError.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

namespace
{
// A name with its number zero-padded to the width of the largest one, so
// that every sort order agrees.
std::string Numbered(const char* prefix, int number, int count)
{
    const int width = static_cast<int>(std::to_string(count - 1).size());
    char name[32];
    std::snprintf(name, sizeof name, "%s%0*d", prefix, width, number);
    return name;
}

LargeTree Describe(const std::string& root, int groups, int foldersPerGroup, int filesPerFolder)
{
    LargeTree tree{root, {}};
    const int folders = groups * foldersPerGroup;
    const int files = folders * filesPerFolder;
    int file = 0;
    for (int group = 0; group < groups; ++group)
    {
        for (int folder = 0; folder < foldersPerGroup; ++folder)
        {
            const std::string path =
                Numbered("g", group, groups) + "\\" + Numbered("d", group * foldersPerGroup + folder, folders) + "\\";
            for (int count = 0; count < filesPerFolder; ++count)
                tree.entries.push_back(path + Numbered("f", file++, files) + ".txt");
        }
    }
    std::sort(tree.entries.begin(), tree.entries.end());
    return tree;
}

void CreateFolderOnce(const std::string& path)
{
    if (!CreateDirectoryA(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        throw CDriverError("cannot create " + path);
}

void Generate(const LargeTree& tree)
{
    CreateFolderOnce(tree.root);
    std::string folderMade;
    for (const auto& entry : tree.entries)
    {
        const auto fileStart = entry.rfind('\\');
        const std::string folder = entry.substr(0, fileStart);
        if (folder != folderMade)
        {
            CreateFolderOnce(tree.root + "\\" + folder.substr(0, folder.find('\\')));
            CreateFolderOnce(tree.root + "\\" + folder);
            folderMade = folder;
        }
        const std::string path = tree.root + "\\" + entry;
        const UniqueKernelHandle file(
            CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file)
            throw CDriverError("cannot create " + path);
    }
}
} // namespace

const LargeTree& SharedLargeTree(int groups, int foldersPerGroup, int filesPerFolder)
{
    static std::map<std::tuple<int, int, int>, LargeTree> s_trees;
    const auto shape = std::make_tuple(groups, foldersPerGroup, filesPerFolder);
    const auto known = s_trees.find(shape);
    if (known != s_trees.end())
        return known->second;

    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    const std::string root = std::string(temp) + "sorvane-e2e-large-" + std::to_string(groups) + "x" +
                             std::to_string(foldersPerGroup) + "x" + std::to_string(filesPerFolder);
    // The mark is written beside the tree, not in it: a search lists every file.
    const std::string doneMark = root + ".done";
    LargeTree tree = Describe(root, groups, foldersPerGroup, filesPerFolder);
    if (GetFileAttributesA(doneMark.c_str()) == INVALID_FILE_ATTRIBUTES)
    {
        Generate(tree);
        const UniqueKernelHandle mark(
            CreateFileA(doneMark.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!mark)
            throw CDriverError("cannot write " + doneMark);
    }
    return s_trees.emplace(shape, std::move(tree)).first->second;
}
