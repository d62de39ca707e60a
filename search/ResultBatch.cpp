/*
 * Sends a batch's entries to a list box one by one and has it repainted once, after the last.
 */
#include "search/ResultBatch.h"

#include <cstring>

void AddBatchToList(HWND list, const ResultBatch& batch)
{
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_INITSTORAGE, batch.count, batch.texts.size());
    const char* const end = batch.texts.data() + batch.texts.size();
    // Steps over an entry and its NUL: "a" and "bc" start at 0 and 2.
    for (const char* entry = batch.texts.data(); entry < end; entry += std::strlen(entry) + 1)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}
