#include "search/win32/SearchRun.h"

#include "framework/system/AnsiText.h"
#include "framework/system/WorkerThread.h"

#include <cstring>
#include <new>

namespace
{

// How long closing waits for a worker: ample for one that polls its stop
// flag between entries, short enough for the process to end promptly.
constexpr DWORD kStopWaitMs = 500;

class CTickClock : public IMonotonicClock
{
public:
    uint64_t NowMs() override { return GetTickCount64(); }
};

class CPostToDialog : public IResultsWaiting
{
public:
    explicit CPostToDialog(HWND dialog) : m_dialog(dialog) {}
    void Signal() override { PostMessageA(m_dialog, WM_SEARCH_RESULTS, 0, 0); }

private:
    HWND m_dialog;
};

class CStatusSink : public IProgressSink
{
public:
    CStatusSink(CSearchStatus& status, CResultQueue& results) : m_status(status), m_results(results) {}

    int Capacity() override { return m_status.Capacity(); }
    void ReadStatus(char* buffer, int capacity) override { m_status.Read(buffer, capacity); }
    void WriteStatus(const char* text) override
    {
        m_status.Write(text);
        // Entering or leaving a folder is a good moment to hand over entries
        // that have waited, also when no further file matches for a while.
        m_results.SignalIfDue();
    }

private:
    CSearchStatus& m_status;
    CResultQueue& m_results;
};

} // namespace

struct CSearchRun::Shared
{
    Shared(HWND dialog, SearchQuery&& searchQuery, const SearchDisplay& searchDisplay,
           std::shared_ptr<IFolderEnumerator> enumerator)
        : query(std::move(searchQuery)), display(searchDisplay), folders(std::move(enumerator)),
          status(display.statusCapacity), waiting(dialog), results(clock, waiting)
    {
    }

    const SearchQuery query;
    const SearchDisplay display;
    const std::shared_ptr<IFolderEnumerator> folders;
    std::atomic<bool> stop{false};
    // Set by the worker before it finishes the queue.
    std::atomic<SearchFailure> failure{SearchFailure::None};
    CSearchStatus status;
    CTickClock clock;
    CPostToDialog waiting;
    CResultQueue results;
};

namespace
{

// The worker's procedure; its parameter is a heap copy of the search's
// shared pointer, which it owns. It never waits for the dialog's thread.
unsigned __stdcall SearchThreadProc(void* parameter)
{
    const std::unique_ptr<std::shared_ptr<CSearchRun::Shared>> owner(
        static_cast<std::shared_ptr<CSearchRun::Shared>*>(parameter));
    CSearchRun::Shared& run = **owner;
    CQueuedResultSink results(run.results, run.display.listCapacity);
    CStatusSink progress(run.status, run.results);
    const ScanContext context{*run.folders, results, progress, run.stop};
    // A boundary (README, Conventions): an exception ends the walk, and the
    // search ends as a stopped one does, with what it found so far.
    ScanOutcome outcome{};
    try
    {
        outcome = ScanFolder(context, run.query);
    }
    catch (const std::bad_alloc&)
    {
        run.failure = SearchFailure::OutOfMemory;
    }
    catch (...)
    {
        run.failure = SearchFailure::Unexpected;
    }
    run.results.Finish({results.Count(), outcome.unreadFolders});
    return 0;
}

} // namespace

void CSearchStatus::Read(char* buffer, int capacity) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CopyWholeCharacters(m_text.c_str(), buffer, capacity);
}

void CSearchStatus::Write(const char* text)
{
    const size_t kept = AnsiPrefixLength(text, std::strlen(text), static_cast<size_t>(m_capacity - 1));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_text.assign(text, kept);
    m_changed = true;
}

bool CSearchStatus::TakeChange(char* buffer, int capacity)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_changed)
        return false;
    CopyWholeCharacters(m_text.c_str(), buffer, capacity);
    m_changed = false;
    return true;
}

std::unique_ptr<CSearchRun> CSearchRun::Start(HWND dialog, SearchQuery query, const SearchDisplay& display,
                                              std::shared_ptr<IFolderEnumerator> folders)
{
    auto shared = std::make_shared<Shared>(dialog, std::move(query), display, std::move(folders));
    auto workerShare = std::make_unique<std::shared_ptr<Shared>>(shared);
    UniqueKernelHandle thread = StartWorkerThread(SearchThreadProc, workerShare.get(), THREAD_PRIORITY_NORMAL);
    if (!thread)
        return nullptr;
    workerShare.release();
    return std::unique_ptr<CSearchRun>(new CSearchRun(std::move(shared), std::move(thread)));
}

CSearchRun::CSearchRun(std::shared_ptr<Shared> shared, UniqueKernelHandle thread)
    : m_shared(std::move(shared)), m_thread(std::move(thread))
{
}

CSearchRun::~CSearchRun()
{
    m_shared->results.Disconnect();
    Stop();
    WaitForSingleObject(m_thread.get(), kStopWaitMs);
}

void CSearchRun::Stop()
{
    m_shared->stop = true;
}

CResultQueue::Taken CSearchRun::Take()
{
    return m_shared->results.Take();
}

CSearchStatus& CSearchRun::Status()
{
    return m_shared->status;
}

SearchFailure CSearchRun::Failure() const
{
    return m_shared->failure;
}
