// The main dialog's start beyond its stored settings: a folder and a name
// pattern from the command line, and the window's place kept between runs.
#include "app/SorvaneDlg.h"

#include <optional>

#include "app/WindowPlace.h"
#include "framework/system/ExactPath.h"
#include "framework/system/ProgramArguments.h"
#include "framework/ui/Control.h"
#include "settings/StartArguments.h"
#include "settings/win32/SettingsFile.h"

void CSorvaneDlg::ApplyStartArguments()
{
    const std::optional<std::vector<std::string>> arguments = ProgramArguments(GetCommandLineW());
    // A relative folder is made complete here, against the current folder
    // that the program was started in, as the search would take it.
    const FolderResolver resolve = [](const std::string& folder) { return ResolveTypedFolder(folder.c_str()); };
    const std::optional<StartArguments> start = arguments ? ParseStartArguments(*arguments, resolve) : std::nullopt;
    if (!start)
        return;
    // Set as if typed: the change starts a search a second later. Like a
    // typed folder or filter, they reach the settings file only with the
    // next save, which a change of a saved option brings about.
    m_folder.SetText(start->folder.c_str());
    if (start->namePattern)
        m_namePattern.SetText(start->namePattern->c_str());
}

void CSorvaneDlg::RestorePlacement()
{
    std::vector<SettingsKey> keys;
    for (const char* key : kStoredPlacementKeys)
        keys.push_back({key, kControlTextCapacity});
    if (const std::optional<StoredPlacement> placement =
            ReadStoredPlacement(LoadSettingsFile(m_settingsPath.c_str(), keys)))
        MoveToStoredPlace(m_window, *placement);
}

void CSorvaneDlg::StorePlacement()
{
    SettingsMap values;
    WriteStoredPlacement(ReadWindowPlace(m_window), values);
    SettingsEntries entries;
    for (const char* key : kStoredPlacementKeys)
        entries.emplace_back(key, values[key]);
    // The dialog is ending: there is no one left to tell of a failed write.
    SaveSettingsFile(m_settingsPath.c_str(), entries);
}
