#pragma once
// Found entries reach the list box in batches, so that it is filled on its
// own thread with its redraw off while a batch goes in.
#include <windows.h>

#include "search/ResultQueue.h"

// Posted to the dialog by a search: entries, or the end, wait in its queue.
// The message carries nothing; the dialog takes what is there, if anything.
constexpr UINT WM_SEARCH_RESULTS = WM_APP + 1;

// Adds the batch to the sorting list box, in its order, with its redraw off
// meanwhile.
void AddBatchToList(HWND list, const ResultBatch& batch);
