#include "app/ResultActions.h"

#include "actions/ContainingFolders.h"
#include "actions/ProblemMessage.h"
#include "actions/win32/OpenFiles.h"
#include "framework/system/UserNumber.h"
#include "framework/ui/AppMessageBox.h"

namespace
{

// Opening more at once than this is asked for first.
constexpr size_t kOpenedWithoutAsking = 15;

bool MayOpen(HWND owner, size_t count)
{
    if (count <= kOpenedWithoutAsking)
        return true;
    const std::string question = "Open " + UserNumber(count) + " items?";
    return AppMessageBox(owner, question.c_str(), MB_YESNO) == IDYES;
}

// What went wrong, shown once, at the end.
void ShowProblems(HWND owner, const std::vector<std::string>& problems)
{
    if (!problems.empty())
        AppMessageBox(owner, BuildProblemMessage(problems).c_str());
}

} // namespace

void OpenSelectedFiles(HWND owner, const std::vector<std::string>& paths)
{
    if (MayOpen(owner, paths.size()))
        ShowProblems(owner, OpenFiles(paths));
}

void ShowSelectedFilesInFolders(HWND owner, const std::vector<std::string>& paths)
{
    // One window per folder.
    if (MayOpen(owner, FirstPathPerFolder(paths).size()))
        ShowProblems(owner, ShowFilesInFolders(paths));
}
