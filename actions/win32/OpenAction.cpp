#include "actions/ProblemMessage.h"
#include "actions/win32/ResultActions.h"
#include "framework/ui/AppMessageBox.h"
#include "shell/win32/AssociatedApp.h"

void OpenSelectedFiles(const std::vector<std::string>& paths)
{
    // Every file is launched whatever happened to the one before; what went
    // wrong is shown once, at the end.
    std::vector<std::string> problems;
    for (const std::string& path : paths)
    {
        CTextBuffer message;
        if (!LaunchAssociatedApp(path.c_str(), &message))
            problems.emplace_back(message.Text());
    }
    if (!problems.empty())
        AppMessageBox(BuildProblemMessage(problems).c_str());
}
