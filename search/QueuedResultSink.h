#pragma once
// The walk's result sink over a queue for a list of capacity entries: counts
// the entries since the clear itself, so the walk never waits for the
// dialog to learn the count.
#include "search/ResultQueue.h"
#include "search/ResultSink.h"

class CQueuedResultSink : public IResultSink
{
public:
    CQueuedResultSink(CResultQueue& queue, long long capacity) : m_queue(queue), m_capacity(capacity) {}

    void Clear() override { m_count = 0; }
    long long Count() override { return m_count; }
    long long Capacity() override { return m_capacity; }
    void Add(const FoundFile& file) override
    {
        ++m_count;
        m_queue.Add(file);
    }

private:
    CResultQueue& m_queue;
    const long long m_capacity;
    long long m_count = 0;
};
