/*
 * Runs a launch function over a list of paths and hands the failures' messages back, so that
 * showing them is left to the caller. Both entry points go through LaunchEach and differ in the
 * function they pass. ShowFilesInFolders also shortens the list first.
 */
#include "actions/win32/OpenFiles.h"

#include "actions/ContainingFolders.h"
#include "shell/win32/AssociatedApp.h"
#include "text/TextBuffer.h"

namespace
{

// Every path is launched whatever happened to the one before.
std::vector<std::string> LaunchEach(const std::vector<std::string>& paths,
                                    bool (*launch)(const char* path, CTextBuffer* message))
{
    std::vector<std::string> problems;
    for (const std::string& path : paths)
    {
        CTextBuffer message;
        // Only failures add an entry: when the second of three paths fails, problems holds one
        // text, so an entry's index is not its path's.
        if (!launch(path.c_str(), &message))
            problems.emplace_back(message.Text());
    }
    return problems;
}

} // namespace

std::vector<std::string> OpenFiles(const std::vector<std::string>& paths)
{
    return LaunchEach(paths, [](const char* path, CTextBuffer* message) { return LaunchAssociatedApp(path, message); });
}

std::vector<std::string> ShowFilesInFolders(const std::vector<std::string>& paths)
{
    return LaunchEach(FirstPathPerFolder(paths),
                      [](const char* path, CTextBuffer* message) { return ShowInFileManager(path, message); });
}
