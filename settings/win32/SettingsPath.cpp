#include "settings/win32/SettingsPath.h"

#include <windows.h>
#include <shlobj.h>

#include "text/Path.h"

std::string DetermineSettingsPath()
{
    char documents[MAX_PATH] = "";
    // On failure the buffer stays empty and the folder is "\Sorvane" on the current drive.
    SHGetFolderPathA(nullptr, CSIDL_COMMON_DOCUMENTS, nullptr, SHGFP_TYPE_CURRENT, documents);
    CTextBuffer folder(documents);
    folder.Append("\\Sorvane");
    if (GetFileAttributesA(folder.Text()) == INVALID_FILE_ATTRIBUTES)
        CreateDirectoryA(folder.Text(), nullptr);

    return JoinPath(folder.Text(), "Sorvane.ini").Text();
}
