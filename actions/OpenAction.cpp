#include "actions/ProblemMessage.h"
#include "actions/ResultActions.h"
#include "actions/ResultSelection.h"
#include "framework/AppMessageBox.h"
#include "shell/AssociatedApp.h"

void OpenSelectedFiles(HWND dialog, const char* searchedFolder)
{
    // Every file is launched whatever happened to the one before; what went
    // wrong is shown once, at the end.
    std::vector<std::string> problems;
    for (const std::string& path : GetSelectedPaths(dialog, searchedFolder))
    {
        CTextBuffer message;
        if (!LaunchAssociatedApp(path.c_str(), &message))
            problems.emplace_back(message.Text());
    }
    if (!problems.empty())
        AppMessageBox(BuildProblemMessage(problems).c_str());
}
