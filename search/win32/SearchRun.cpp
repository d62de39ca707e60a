#include "search/win32/SearchRun.h"

#include "framework/system/AnsiText.h"
#include "search/QueuedResultSink.h"

#include <cstring>

namespace
{

class CTickClock : public IMonotonicClock
{
public:
    uint64_t NowMs() override { return GetTickCount64(); }
};

class CWakeUpDialog : public IResultsWaiting
{
public:
    explicit CWakeUpDialog(CWindowWakeUp& wakeUp) : m_wakeUp(wakeUp) {}
    void Signal() override { m_wakeUp.Post(); }

private:
    CWindowWakeUp& m_wakeUp;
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

// The walk and what it fills: the queue of found entries and the status.
class CSearchJob : public CWorkerJob
{
public:
    CSearchJob(SearchQuery&& query, const SearchDisplay& display, std::shared_ptr<IFolderEnumerator> folders)
        : m_query(std::move(query)), m_folders(std::move(folders)), m_status(display.statusCapacity),
          m_waiting(WakeUp()), m_results(m_clock, m_waiting), m_found(m_results, display.listCapacity)
    {
    }

    void Run() override
    {
        CStatusSink progress(m_status, m_results);
        const ScanContext context{*m_folders, m_found, progress, StopFlag()};
        m_unreadFolders = ScanFolder(context, m_query).unreadFolders;
    }

    // Whatever ended the walk, the search ends as a stopped one does, with
    // what it found so far.
    void Finish(WorkerFailure) noexcept override { m_results.Finish({m_found.Count(), m_unreadFolders}); }

    CSearchStatus& Status() { return m_status; }
    CResultQueue& Results() { return m_results; }

private:
    const SearchQuery m_query;
    const std::shared_ptr<IFolderEnumerator> m_folders;
    CSearchStatus m_status;
    CTickClock m_clock;
    CWakeUpDialog m_waiting;
    CResultQueue m_results;
    CQueuedResultSink m_found;
    long long m_unreadFolders = 0;
};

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

std::unique_ptr<CSearchRun> CSearchRun::Start(HWND dialog, UINT message, SearchQuery query,
                                              const SearchDisplay& display, std::shared_ptr<IFolderEnumerator> folders)
{
    auto job = std::make_shared<CSearchJob>(std::move(query), display, std::move(folders));
    std::unique_ptr<CWorkerRun> run = CWorkerRun::Start(dialog, message, job);
    if (!run)
        return nullptr;
    return std::unique_ptr<CSearchRun>(new CSearchRun(std::move(job), std::move(run)));
}

CSearchRun::CSearchRun(std::shared_ptr<CSearchJob> job, std::unique_ptr<CWorkerRun> run)
    : m_job(std::move(job)), m_run(std::move(run))
{
}

CSearchRun::~CSearchRun() = default;

void CSearchRun::Stop()
{
    m_job->Stop();
}

CResultQueue::Taken CSearchRun::Take()
{
    return m_job->Results().Take();
}

CSearchStatus& CSearchRun::Status()
{
    return m_job->Status();
}

WorkerFailure CSearchRun::Failure() const
{
    return m_job->Failure();
}
