// The main dialog's start beyond its stored criteria: a folder and a name
// filter from the command line, and the window's place kept between runs.
#include "app/SorvaneDlg.h"

#include <optional>

#include "app/WindowPlace.h"
#include "framework/ProgramArguments.h"
#include "settings/StartArguments.h"
#include "settings/win32/SettingsFile.h"

void CSorvaneDlg::ApplyStartArguments()
{
    const std::optional<std::vector<std::string>> arguments = ProgramArguments(GetCommandLineW());
    const std::optional<StartArguments> start = arguments ? ParseStartArguments(*arguments) : std::nullopt;
    if (!start)
        return;
    // Set as if typed: searched, and saved, as an edit is.
    m_folder.SetText(start->folder.c_str());
    if (start->nameFilter)
        m_nameFilter.SetText(start->nameFilter->c_str());
}

void CSorvaneDlg::RestorePlacement()
{
    if (const std::optional<StoredPlacement> placement = LoadStoredPlacement(m_settingsPath.c_str()))
        MoveToStoredPlace(m_window, *placement);
}

void CSorvaneDlg::StorePlacement()
{
    // The dialog is ending: there is no one left to tell of a failed write.
    SaveStoredPlacement(m_settingsPath.c_str(), ReadWindowPlace(m_window));
}
