/*
 * Turns the list box's selection into texts and full paths, and switches the action buttons by it.
 * GetSelectedPaths builds on GetSelectedEntries, which asks the list for the selected indexes and
 * fetches each text through GetListEntry. The list box is asked anew on each call and nothing is
 * kept between calls.
 */
#include "actions/win32/ResultSelection.h"

#include <cstring>

#include "actions/EntryPath.h"
#include "actions/win32/ResultActions.h"
#include "actions/win32/ResultControls.h"

void UpdateActionButtons(HWND dialog)
{
    // The count is LB_ERR, which is -1, when the message fails, so the test is for more than 0 and
    // not for nonzero.
    const BOOL enable = SendDlgItemMessageA(dialog, kResultList, LB_GETSELCOUNT, 0, 0) > 0;
    for (int id : {kDeleteButton, kReportButton, kOpenButton, kTextForSearchButton})
        if (HWND button = GetDlgItem(dialog, id))
            EnableWindow(button, enable);
}

bool GetListEntry(HWND dialog, int index, std::string& text)
{
    const LRESULT length = SendDlgItemMessageA(dialog, kResultList, LB_GETTEXTLEN, index, 0);
    if (length < 0)
        return false;
    // One more than the length, because LB_GETTEXT also writes the terminating NUL. On a false
    // return after this point text has already been resized and holds no entry.
    text.resize(static_cast<size_t>(length) + 1);
    if (SendDlgItemMessageA(dialog, kResultList, LB_GETTEXT, index, reinterpret_cast<LPARAM>(&text[0])) < 0)
        return false;
    // The length asked for may be more than the text holds (ANSI lengths of
    // wide texts): the text ends at its NUL.
    text.resize(std::strlen(text.c_str()));
    return true;
}

std::vector<std::string> GetSelectedEntries(HWND dialog)
{
    std::vector<std::string> entries;
    const LRESULT count = SendDlgItemMessageA(dialog, kResultList, LB_GETSELCOUNT, 0, 0);
    if (count < 1)
        return entries;
    std::vector<int> indexes(static_cast<size_t>(count));
    const LRESULT filled =
        SendDlgItemMessageA(dialog, kResultList, LB_GETSELITEMS, count, reinterpret_cast<LPARAM>(indexes.data()));
    // Only the indexes the list wrote are read: the others hold no item.
    if (filled < 1)
        return entries;
    // The smaller of the two numbers counts: with room for 5 indexes and 3 written, the last 2 are
    // dropped and not taken for entry 0.
    indexes.resize(static_cast<size_t>(filled < count ? filled : count));

    entries.reserve(indexes.size());
    std::string text;
    // An entry whose text cannot be read is left out, so the result may be shorter than the
    // selection.
    for (int index : indexes)
        if (GetListEntry(dialog, index, text))
            entries.push_back(text);
    return entries;
}

std::vector<std::string> GetSelectedPaths(HWND dialog, const char* folder)
{
    std::vector<std::string> paths;
    for (const std::string& entry : GetSelectedEntries(dialog))
        paths.emplace_back(MakeEntryPath(folder, entry.c_str()).Text());
    return paths;
}
