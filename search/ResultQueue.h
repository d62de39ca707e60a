#pragma once
// Found entries on their way from the search worker to the dialog. The worker
// appends them under a lock; the dialog takes whatever is pending whenever it
// looks, also while the worker sits inside a slow enumeration. The worker
// also wakes the dialog ("there is more") once a batch is worth taking: 512
// entries pending, or the oldest of them has waited 100 ms. The end of the
// search is part of the queue's state, so a lost wake-up loses nothing.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "search/MonotonicClock.h"
#include "search/ResultSink.h"
#include "search/ResultsWaiting.h"
#include "search/SearchTotals.h"

// Found files in the order found: their paths, each followed by a NUL, and
// their facts, one for each path.
struct ResultBatch
{
    std::string paths;
    std::vector<FoundFacts> facts;
};

class CResultQueue
{
public:
    CResultQueue(IMonotonicClock& clock, IResultsWaiting& waiting) : m_clock(clock), m_waiting(waiting) {}
    CResultQueue(const CResultQueue&) = delete;
    CResultQueue& operator=(const CResultQueue&) = delete;

    // Worker: one found file.
    void Add(const FoundFile& file);
    // Worker, between entries: wakes the dialog when the oldest pending entry
    // has waited long enough.
    void SignalIfDue();
    // Worker, last: the search has ended with these totals.
    void Finish(const SearchTotals& totals);

    struct Taken
    {
        ResultBatch batch;   // every entry pending, in the order found
        bool ended = false;  // the search has ended and this take emptied it
        SearchTotals totals; // valid when ended
    };
    // Dialog: takes everything pending.
    Taken Take();

private:
    bool IsDueLocked(uint64_t now) const;
    void SignalLocked();

    IMonotonicClock& m_clock;
    IResultsWaiting& m_waiting;
    std::mutex m_mutex;
    ResultBatch m_pending;
    uint64_t m_oldestAt = 0;
    // A wake-up is on its way and nothing has been taken since: one is enough.
    bool m_signalled = false;
    bool m_ended = false;
    SearchTotals m_totals;
};
