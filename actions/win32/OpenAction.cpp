/*
 * Opens the selected files or shows their folders, with at most one message box per call. Both
 * entry points hand LaunchEach a list of paths and a launch function, and it gathers the messages
 * of the failures until the list is done. For folders the list is cut down beforehand, so the loop
 * knows nothing of folders.
 */
#include "actions/ContainingFolders.h"
#include "actions/ProblemMessage.h"
#include "actions/win32/ResultActions.h"
#include "framework/AppMessageBox.h"
#include "shell/win32/AssociatedApp.h"

namespace {

// Every path is launched whatever happened to the one before; what went
// wrong is shown once, at the end.
void LaunchEach(const std::vector<std::string>& paths, bool (*launch)(const char* path, CTextBuffer* message))
{
    std::vector<std::string> problems;
    for (const std::string& path : paths)
    {
        // A new buffer for each path keeps one failure's text out of the next one's.
        CTextBuffer message;
        if (!launch(path.c_str(), &message))
            problems.emplace_back(message.Text());
    }
    if (!problems.empty())
        AppMessageBox(BuildProblemMessage(problems).c_str());
}

} // namespace

void OpenSelectedFiles(const std::vector<std::string>& paths)
{
    LaunchEach(paths, [](const char* path, CTextBuffer* message) { return LaunchAssociatedApp(path, message); });
}

void ShowSelectedFilesInFolders(const std::vector<std::string>& paths)
{
    LaunchEach(FirstPathPerFolder(paths), [](const char* path, CTextBuffer* message) {
        return ShowInFileManager(path, message);
    });
}
