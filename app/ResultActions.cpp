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

bool MayOpen(size_t count)
{
    if (count <= kOpenedWithoutAsking)
        return true;
    const std::string question = "Open " + UserNumber(count) + " items?";
    return AppMessageBox(question.c_str(), MB_YESNO) == IDYES;
}

// What went wrong, shown once, at the end.
void ShowProblems(const std::vector<std::string>& problems)
{
    if (!problems.empty())
        AppMessageBox(BuildProblemMessage(problems).c_str());
}

} // namespace

void OpenSelectedFiles(const std::vector<std::string>& paths)
{
    if (MayOpen(paths.size()))
        ShowProblems(OpenFiles(paths));
}

void ShowSelectedFilesInFolders(const std::vector<std::string>& paths)
{
    // One window per folder.
    if (MayOpen(FirstPathPerFolder(paths).size()))
        ShowProblems(ShowFilesInFolders(paths));
}
