/*
 * Derives button states and full paths from the list's selection, read anew at each call.
 */
#include "app/ResultSelection.h"

#include "text/Path.h"
#include "res/resource.h"

void UpdateActionButtons(HWND dialog, const CListBox& results)
{
    const bool enable = results.GetSelCount() > 0;
    // An id without a control in the dialog is passed over, and the others are still set.
    for (int id : {IDC_DELETE, IDC_REPORT, IDC_OPEN, IDC_TEXT_FOR_SEARCH})
        if (HWND button = GetDlgItem(dialog, id))
            EnableWindow(button, enable);
}

std::vector<std::string> GetSelectedPaths(const CListBox& results, const char* folder)
{
    std::vector<std::string> paths;
    for (const std::string& entry : results.GetSelectedEntries())
        paths.emplace_back(JoinPath(folder, entry.c_str()).Text());
    return paths;
}
