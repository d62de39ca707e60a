/*
 * Offers the edit's folder as the picker's start and leaves the edit untouched when nothing is
 * picked.
 */
#include "app/BrowseButton.h"

#include "shell/win32/FolderPicker.h"

void BrowseForStartFolder(const CEdit& folderEdit)
{
    CTextBuffer folder(folderEdit.GetText().c_str());
    if (PickFolder(folder) && folder.HasArray())
        folderEdit.SetText(folder.Text());
}
