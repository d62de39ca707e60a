#include "settings/win32/SettingsPath.h"

#include <windows.h>
#include <shlobj.h>

#include "text/TextBuffer.h"

const char* g_pszSettingsPath = "";

void DetermineSettingsPath()
{
    char documents[MAX_PATH] = "";
    // On failure the buffer stays empty and the folder is "\Sorvane" on the current drive.
    SHGetFolderPathA(nullptr, CSIDL_COMMON_DOCUMENTS, nullptr, SHGFP_TYPE_CURRENT, documents);
    CTextBuffer folder(documents);
    folder.Append("\\Sorvane");
    if (GetFileAttributesA(folder.Text()) == INVALID_FILE_ATTRIBUTES)
        CreateDirectoryA(folder.Text(), nullptr);

    static CTextBuffer s_settingsPath;
    s_settingsPath.Assign(folder.Text());
    s_settingsPath.Trim();
    const int length = s_settingsPath.GetLength();
    if (length == 0 || s_settingsPath.Text()[length - 1] != '\\')
        s_settingsPath.Append("\\");
    s_settingsPath.Append("Sorvane.ini");
    g_pszSettingsPath = s_settingsPath.Text();
}
