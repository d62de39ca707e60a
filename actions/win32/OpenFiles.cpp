#include "actions/win32/OpenFiles.h"

#include "shell/win32/AssociatedApp.h"
#include "text/TextBuffer.h"

std::vector<std::string> OpenFiles(const std::vector<std::string>& paths)
{
    std::vector<std::string> problems;
    for (const std::string& path : paths)
    {
        CTextBuffer message;
        if (!LaunchAssociatedApp(path.c_str(), &message))
            problems.emplace_back(message.Text());
    }
    return problems;
}
