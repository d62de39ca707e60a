/*
 * Gathers found files under one mutex until Take moves them all out. Add and SignalIfDue signal at
 * most once between takes; Finish signals regardless.
 */
#include "search/ResultQueue.h"
#include "search/HandOverTiming.h"

#include <cstring>
#include <utility>

void CResultQueue::Add(const FoundFile& file)
{
    const uint64_t now = m_clock.NowMs();
    std::lock_guard<std::mutex> lock(m_mutex);
    // The wait is timed from the first file after a take; later files leave that time alone.
    if (m_pending.facts.empty())
        m_oldestAt = now;
    m_pending.paths.append(file.path, std::strlen(file.path) + 1);
    m_pending.facts.push_back(file.facts);
    if (m_pending.facts.size() >= static_cast<size_t>(kHandOverBatchSize) || IsDueLocked(now))
        SignalLocked();
}

void CResultQueue::SignalIfDue()
{
    const uint64_t now = m_clock.NowMs();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (IsDueLocked(now))
        SignalLocked();
}

void CResultQueue::Finish(const SearchTotals& totals)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ended = true;
    m_totals = totals;
    // The end must reach the dialog even while an earlier wake-up waits.
    m_signalled = false;
    SignalLocked();
}

CResultQueue::Taken CResultQueue::Take()
{
    Taken taken;
    std::lock_guard<std::mutex> lock(m_mutex);
    taken.batch = std::exchange(m_pending, ResultBatch());
    taken.ended = m_ended;
    taken.totals = m_totals;
    m_signalled = false;
    return taken;
}

bool CResultQueue::IsDueLocked(uint64_t now) const
{
    // After a take m_oldestAt is stale, hence the test for pending files. With the oldest at 1000,
    // the batch is due from 1100.
    return !m_pending.facts.empty() && now - m_oldestAt >= kHandOverDelayMs;
}

void CResultQueue::SignalLocked()
{
    if (m_signalled)
        return;
    m_signalled = true;
    // The mutex is held here, so Signal must not call Take on this thread.
    m_waiting.Signal();
}
