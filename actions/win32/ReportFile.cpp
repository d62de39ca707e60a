#include "actions/win32/ReportFile.h"

#include "actions/EntryPath.h"
#include "framework/AppMessageBox.h"
#include "shell/win32/AssociatedApp.h"

#include <string>

UniqueStdioFile OpenStdioFile(const char* path, const char* mode)
{
    std::FILE* file = nullptr;
    if (fopen_s(&file, path, mode) != 0)
        return nullptr;
    return UniqueStdioFile(file);
}

void WriteAndOpenReport(const char* settingsPath, const char* fileName,
                        const std::function<void(std::FILE*)>& write)
{
    const CTextBuffer reportPath = MakeReportPath(settingsPath, fileName);
    {
        const UniqueStdioFile file = OpenStdioFile(reportPath.Text(), "wb");
        if (!file)
        {
            AppMessageBox(("Unable to create file: " + std::string(reportPath.Text())).c_str());
            return;
        }
        write(file.get());
    }
    CTextBuffer message;
    if (!LaunchAssociatedApp(reportPath.Text(), &message))
        AppMessageBox(message.Text());
}
