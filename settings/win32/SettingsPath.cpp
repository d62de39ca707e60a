#include "settings/win32/SettingsPath.h"

#include <windows.h>
#include <shlobj.h>

#include "text/TextBuffer.h"

std::string DetermineSettingsPath()
{
    char documents[MAX_PATH] = "";
    // On failure the buffer stays empty and the folder is "\Sorvane" on the current drive.
    SHGetFolderPathA(nullptr, CSIDL_COMMON_DOCUMENTS, nullptr, SHGFP_TYPE_CURRENT, documents);
    CTextBuffer folder(documents);
    folder.Append("\\Sorvane");
    if (GetFileAttributesA(folder.Text()) == INVALID_FILE_ATTRIBUTES)
        CreateDirectoryA(folder.Text(), nullptr);

    CTextBuffer settingsPath(folder.Text());
    settingsPath.Trim();
    const int length = settingsPath.GetLength();
    if (length == 0 || settingsPath.Text()[length - 1] != '\\')
        settingsPath.Append("\\");
    settingsPath.Append("Sorvane.ini");
    return settingsPath.Text();
}
