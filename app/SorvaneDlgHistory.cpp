// The folders and name filters searched lately: read and written with the
// other settings, written again whenever a search adds to them, and offered
// by the folder and name filter fields as they complete.
#include "app/SorvaneDlg.h"

#include <string>
#include <vector>

#include "framework/system/ExactPath.h"
#include "settings/win32/SettingsFile.h"

namespace
{

bool IsExistingFolder(const std::string& folder)
{
    const DWORD attributes = GetFileAttributesW(ExactPath(folder.c_str()).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The resolved folder as a user writes it: without its final backslash,
// but for a drive's root.
std::string FolderAsWritten(std::string folder)
{
    if (folder.size() > 3 && folder.back() == '\\')
        folder.pop_back();
    return folder;
}

} // namespace

std::vector<CSearchHistory*> CSorvaneDlg::Histories()
{
    return {&m_folderHistory, &m_filterHistory};
}

void CSorvaneDlg::AttachCompletion()
{
    // Without the shell's completion the fields work as plain edits.
    m_folderCompletion.Attach(m_folder.GetSafeHwnd(), CompletedFrom::TextsAndFolders);
    m_filterCompletion.Attach(m_namePattern.GetSafeHwnd(), CompletedFrom::Texts);
    OfferHistory();
}

void CSorvaneDlg::OfferHistory()
{
    m_folderCompletion.SetTexts(m_folderHistory.Values());
    m_filterCompletion.SetTexts(m_filterHistory.Values());
}

bool CSorvaneDlg::IsCompletionOpen() const
{
    return m_folderCompletion.IsDroppedDown() || m_filterCompletion.IsDroppedDown();
}

bool CSorvaneDlg::OnEscapeKey()
{
    return IsCompletionOpen();
}

void CSorvaneDlg::RecordSearched(const std::string& typedFolder, const std::string& folder,
                                 const std::string& namePattern)
{
    // A blank folder field searches the current folder, which the user did
    // not name; a folder typed half-way, that is not there, was not searched.
    if (IsBlank(typedFolder.c_str()) || !IsExistingFolder(folder))
        return;
    m_folderHistory.Add(FolderAsWritten(folder));
    m_filterHistory.Add(namePattern);
    OfferHistory();
    // The save that every start makes writes the dialog's keys, and the
    // history after them; until then the history waits for it, so that its
    // keys never come before the dialog's.
    if (!m_settingsSaved)
        return;
    SettingsEntries entries;
    for (const CSearchHistory* history : Histories())
    {
        const SettingsEntries kept = history->Entries();
        entries.insert(entries.end(), kept.begin(), kept.end());
    }
    SaveSettingsFile(m_settingsPath.c_str(), entries);
}
