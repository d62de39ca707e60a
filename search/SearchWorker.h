#pragma once
// The worker thread of a search and what it shares with the dialog.
#include <windows.h>

#include <atomic>
#include <mutex>

#include "search/SearchFilter.h"
#include "text/TextBuffer.h"

// The status text of a running search: written by the walk, shown by the
// dialog a few times a second.
class CSearchStatus
{
public:
    // Copies at most capacity - 1 characters and a NUL.
    void Read(char* buffer, int capacity) const;
    void Write(const char* text);
    // Like Read, but only when the text was written since the last TakeChange.
    bool TakeChange(char* buffer, int capacity);

private:
    mutable std::mutex m_mutex;
    char m_szText[260] = "";
    bool m_bChanged = false;
};

// What one search works on. The dialog fills it before it starts the worker
// and leaves it alone until the worker has ended.
struct SearchRequest
{
    SearchRequest(const SearchCriteria& criteriaOfDialog, const std::atomic<bool>& stopOfDialog)
        : criteria(criteriaOfDialog), stop(stopOfDialog)
    {
    }

    HWND dialog = nullptr;  // receives WM_SEARCH_RESULTS and WM_SEARCH_ENDED
    CTextBuffer folder;
    CTextBuffer pattern;
    const SearchCriteria& criteria;
    const std::atomic<bool>& stop;
    CSearchStatus status;
};

// The worker's procedure; its parameter is the SearchRequest. Walks the
// folder, posts the entries to the dialog in batches and, last,
// WM_SEARCH_ENDED. It never waits for the dialog's thread.
unsigned __stdcall SearchThreadProc(void* request);
