#include "settings/SettingsPath.h"

#include <windows.h>
#include <shlobj.h>

#include "text/Path.h"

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
    s_settingsPath = JoinPath(folder.Text(), "Sorvane.ini");
    g_pszSettingsPath = s_settingsPath.Text();
}
