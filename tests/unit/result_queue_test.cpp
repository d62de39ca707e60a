// The hand-over of found entries from the walk to the dialog: wake-ups when
// a batch is worth taking, entries reachable whatever the walk is doing, and
// the end as state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/FolderScan.h"
#include "search/HandOverTiming.h"
#include "search/QueuedResultSink.h"
#include "search/ResultQueue.h"
#include "search/SearchQuery.h"
#include "unit/FakeFolderTree.h"

namespace
{

class CFakeClock : public IMonotonicClock
{
public:
    uint64_t NowMs() override { return now; }
    uint64_t now = 0;
};

class CCountingWakeUps : public IResultsWaiting
{
public:
    void Signal() override { ++count; }
    int count = 0;
};

std::vector<std::string> Entries(const ResultBatch& batch)
{
    std::vector<std::string> entries;
    for (size_t at = 0; at < batch.paths.size(); at += entries.back().size() + 1)
        entries.emplace_back(batch.paths.c_str() + at);
    EXPECT_EQ(entries.size(), batch.facts.size());
    return entries;
}

class CResultQueueTest : public ::testing::Test
{
protected:
    static constexpr uint64_t kTimeOfFirst = 133330214430000000ull;

    void AddNumbered(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // Each with a size and a time of its own, to be told apart.
            const std::string path = "e" + std::to_string(m_added);
            queue.Add({path.c_str(), {static_cast<uint64_t>(m_added), kTimeOfFirst + m_added}});
            ++m_added;
        }
    }

    CFakeClock clock;
    CCountingWakeUps wakeUps;
    CResultQueue queue{clock, wakeUps};

private:
    int m_added = 0;
};

TEST_F(CResultQueueTest, WakesTheDialogOnceAFullBatchIsPendingAndNotAgainUntilItTakes)
{
    AddNumbered(kHandOverBatchSize - 1);
    EXPECT_EQ(wakeUps.count, 0);
    AddNumbered(1);
    EXPECT_EQ(wakeUps.count, 1);
    // Its message is on its way: more entries need no second one.
    AddNumbered(2 * kHandOverBatchSize);
    EXPECT_EQ(wakeUps.count, 1);

    const CResultQueue::Taken taken = queue.Take();
    const std::vector<std::string> entries = Entries(taken.batch);
    ASSERT_EQ(entries.size(), static_cast<size_t>(3 * kHandOverBatchSize));
    for (size_t i = 0; i < entries.size(); ++i)
    {
        ASSERT_EQ(entries[i], "e" + std::to_string(i)) << "in the order found";
        ASSERT_EQ(taken.batch.facts[i].size, i) << "each path with its own facts";
        ASSERT_EQ(taken.batch.facts[i].lastWriteTime, kTimeOfFirst + i);
    }
    EXPECT_FALSE(taken.ended);

    AddNumbered(kHandOverBatchSize);
    EXPECT_EQ(wakeUps.count, 2);
}

TEST_F(CResultQueueTest, WakesTheDialogWhenTheOldestPendingEntryHasWaitedTheDelay)
{
    clock.now = 1000;
    queue.Add({"first", {0, 0}});
    clock.now += kHandOverDelayMs - 1;
    queue.Add({"second", {0, 0}});
    queue.SignalIfDue();
    EXPECT_EQ(wakeUps.count, 0);
    clock.now += 1;
    queue.SignalIfDue();
    EXPECT_EQ(wakeUps.count, 1);
    EXPECT_EQ(Entries(queue.Take().batch), (std::vector<std::string>{"first", "second"}));

    // The wait starts again with the next entry, not at the last take.
    clock.now += 5 * kHandOverDelayMs;
    queue.SignalIfDue();
    queue.Add({"third", {0, 0}});
    clock.now += kHandOverDelayMs - 1;
    queue.SignalIfDue();
    EXPECT_EQ(wakeUps.count, 1);
    clock.now += 1;
    queue.Add({"fourth", {0, 0}});
    EXPECT_EQ(wakeUps.count, 2) << "an entry added late enough wakes it too";
}

TEST_F(CResultQueueTest, TheEndIsStateThatTheNextTakeReportsWithTheLastEntries)
{
    queue.Add({"a", {0, 0}});
    queue.Add({"b", {0, 0}});
    EXPECT_FALSE(queue.Take().ended);
    queue.Add({"c", {0, 0}});
    AddNumbered(kHandOverBatchSize); // a wake-up is on its way already
    const int before = wakeUps.count;
    queue.Finish({kHandOverBatchSize + 3, 2});
    EXPECT_EQ(wakeUps.count, before + 1) << "the end always wakes the dialog";

    const CResultQueue::Taken taken = queue.Take();
    EXPECT_TRUE(taken.ended);
    EXPECT_EQ(taken.totals.found, kHandOverBatchSize + 3);
    EXPECT_EQ(taken.totals.unreadFolders, 2);
    EXPECT_EQ(taken.batch.facts.size(), static_cast<size_t>(kHandOverBatchSize + 1));
    EXPECT_EQ(Entries(taken.batch).front(), "c");
    // However often the dialog looks, the end stays.
    EXPECT_TRUE(queue.Take().ended);
}

// The walk reads one name per fake millisecond; the dialog's timer looks at
// the queue every delay, on its own thread, whatever the walk is doing.
class CTickingTree : public IFolderEnumerator
{
public:
    CTickingTree(CFakeFolderTree& tree, CFakeClock& clock, CResultQueue& queue)
        : m_tree(tree), m_clock(clock), m_queue(queue)
    {
    }

    std::unique_ptr<IFolderEnumeration> Open(const char* pattern) override
    {
        auto inner = m_tree.Open(pattern);
        return inner ? std::make_unique<CEnumeration>(std::move(inner), *this) : nullptr;
    }
    bool Identify(const char* folder, FolderIdentity& identity) override { return m_tree.Identify(folder, identity); }

    // When each entry reached the dialog, in fake milliseconds.
    std::vector<std::pair<std::string, uint64_t>> handedOver;

private:
    class CEnumeration : public IFolderEnumeration
    {
    public:
        CEnumeration(std::unique_ptr<IFolderEnumeration> inner, CTickingTree& tree)
            : m_inner(std::move(inner)), m_tree(tree)
        {
        }
        bool Next(FolderEntry& entry) override
        {
            m_tree.Tick();
            return m_inner->Next(entry);
        }

    private:
        std::unique_ptr<IFolderEnumeration> m_inner;
        CTickingTree& m_tree;
    };

    void Tick()
    {
        ++m_clock.now;
        if (m_clock.now % kHandOverDelayMs != 0)
            return;
        const CResultQueue::Taken taken = m_queue.Take();
        for (const std::string& entry : Entries(taken.batch))
            handedOver.emplace_back(entry, m_clock.now);
    }

    CFakeFolderTree& m_tree;
    CFakeClock& m_clock;
    CResultQueue& m_queue;
};

TEST_F(CResultQueueTest, AMatchFollowedOnlyByNamesThatDoNotMatchIsHandedOverByTheDeadline)
{
    CCallLog log;
    CFakeFolderTree tree(log);
    std::vector<FakeEntry> names = {File("found.txt")};
    for (int i = 0; i < 1000; ++i)
        names.push_back(File("other" + std::to_string(i) + ".dat"));
    tree.AddFolder("C:\\flat", names);
    CTickingTree ticking(tree, clock, queue);

    CQueuedResultSink results(queue, kRecordingListCapacity);
    CRecordingStatus progress(log);
    const std::atomic<bool> stop{false};
    const ScanContext context{ticking, results, progress, stop};
    SearchQuery query;
    query.folder = "C:\\flat";
    query.namePattern = "*.txt";
    clock.now = 0;
    ScanFolder(context, query);
    ASSERT_GE(clock.now, 1000u) << "a second of names that do not match";

    ASSERT_EQ(ticking.handedOver.size(), 1u);
    EXPECT_EQ(ticking.handedOver[0].first, "found.txt");
    // Found when the walk had read ".", ".." and it: at 3 ms.
    EXPECT_LE(ticking.handedOver[0].second, 3 + 250u);
}

} // namespace
