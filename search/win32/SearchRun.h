#pragma once
// One search on a worker thread, and what it shares with the dialog.
#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "framework/system/UniqueHandle.h"
#include "search/FolderScan.h"
#include "search/ResultQueue.h"
#include "search/SearchQuery.h"

// Posted to the dialog by a search: entries, or the end, wait in its queue.
// The message carries nothing; the dialog takes what is there, if anything.
constexpr UINT WM_SEARCH_RESULTS = WM_APP + 1;

// What the dialog shows of a search.
struct SearchDisplay
{
    // The most entries the result list holds: once it holds them, the next
    // matching name ends the walk.
    long long listCapacity = 0;
    // The size, NUL included, of the buffer that the status line is read
    // into.
    int statusCapacity = 1;
};

// The status text of a running search: written by the walk, shown by the
// dialog a few times a second.
class CSearchStatus
{
public:
    // Holds at most capacity - 1 bytes, cut between whole characters.
    explicit CSearchStatus(int capacity) : m_capacity(capacity) { m_text.reserve(static_cast<size_t>(capacity)); }

    int Capacity() const { return m_capacity; }
    // Copies at most capacity - 1 characters and a NUL.
    void Read(char* buffer, int capacity) const;
    void Write(const char* text);
    // Like Read, but only when the text was written since the last TakeChange.
    bool TakeChange(char* buffer, int capacity);

private:
    const int m_capacity;
    mutable std::mutex m_mutex;
    std::string m_text;
    bool m_changed = false;
};

// Why a search ended before its walk did, besides Stop.
enum class SearchFailure
{
    None,
    OutOfMemory,
    Unexpected,
};

// A running search. Everything the worker touches belongs to the search
// itself, never to the dialog, so that a worker stuck in a slow folder
// enumeration may outlive the dialog and even the run object.
class CSearchRun
{
public:
    // Starts the walk for query over folders, for a dialog that shows as
    // much as display says; dialog is told with WM_SEARCH_RESULTS when
    // entries or the end wait in the queue. Null when no thread could be
    // started.
    static std::unique_ptr<CSearchRun> Start(HWND dialog, SearchQuery query, const SearchDisplay& display,
                                             std::shared_ptr<IFolderEnumerator> folders);
    // Stops the walk and waits for the worker a short while. A worker that
    // does not answer in time (stuck in the platform's enumeration) is left
    // to end by itself, or with the process; it tells the dialog nothing more.
    ~CSearchRun();
    CSearchRun(const CSearchRun&) = delete;
    CSearchRun& operator=(const CSearchRun&) = delete;

    // The walk stops at its next directory entry.
    void Stop();
    // Every entry found since the last take, and whether the search has ended.
    CResultQueue::Taken Take();
    CSearchStatus& Status();
    // What ended the walk early; read once the end has been taken.
    SearchFailure Failure() const;

    struct Shared;

private:
    CSearchRun(std::shared_ptr<Shared> shared, UniqueKernelHandle thread);

    std::shared_ptr<Shared> m_shared;
    UniqueKernelHandle m_thread;
};
