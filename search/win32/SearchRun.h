#pragma once
// One search on a worker thread, and what it shares with the dialog.
#include <windows.h>

#include <memory>
#include <mutex>
#include <string>

#include "framework/system/WorkerRun.h"
#include "search/FolderScan.h"
#include "search/ResultQueue.h"
#include "search/SearchQuery.h"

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

class CSearchJob;

// A running search. Everything the worker touches belongs to the search
// itself, never to the dialog (CWorkerRun).
class CSearchRun
{
public:
    // Starts the walk for query over folders, for a dialog that shows as
    // much as display says; dialog is sent message when entries or the end
    // wait in the queue. Null when no thread could be started.
    static std::unique_ptr<CSearchRun> Start(HWND dialog, UINT message, SearchQuery query, const SearchDisplay& display,
                                             std::shared_ptr<IFolderEnumerator> folders);
    // Stops the walk; the worker is waited for only briefly (CWorkerRun).
    ~CSearchRun();
    CSearchRun(const CSearchRun&) = delete;
    CSearchRun& operator=(const CSearchRun&) = delete;

    // The walk stops at its next directory entry.
    void Stop();
    // Every entry found since the last take, and whether the search has ended.
    CResultQueue::Taken Take();
    CSearchStatus& Status();
    // What ended the walk early; read once the end has been taken.
    WorkerFailure Failure() const;

private:
    CSearchRun(std::shared_ptr<CSearchJob> job, std::unique_ptr<CWorkerRun> run);

    std::shared_ptr<CSearchJob> m_job;
    std::unique_ptr<CWorkerRun> m_run;
};
