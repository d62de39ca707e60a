#pragma once
// Found entries travel from the search worker to the dialog in batches, so
// that the list box is filled on its own thread with few messages.
#include <windows.h>

#include <string>

// Posted to the dialog; lParam is a ResultBatch that the receiver deletes.
constexpr UINT WM_SEARCH_RESULTS = WM_APP + 1;
// Posted last, after every batch of the search; lParam is the number of
// entries found.
constexpr UINT WM_SEARCH_ENDED = WM_APP + 2;

struct ResultBatch
{
    std::string texts;  // the entries, each followed by a NUL
    int count = 0;
};

// Adds the batch to the sorting list box, in its order, with its redraw off
// meanwhile.
void AddBatchToList(HWND list, const ResultBatch& batch);
