// Work on a worker thread for a window: the window is woken at the end, an
// exception ends the work as a failure, Stop reaches it, and a run that goes
// away wakes the window no more.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <new>

#include "framework/system/UniqueHandle.h"
#include "framework/system/WorkerRun.h"
#include "support/Wait.h"

namespace
{

constexpr UINT kWakeUp = WM_APP + 7;

// A message-only window of the test's thread.
class CWokenWindow
{
public:
    CWokenWindow() : m_window(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
    {
    }
    ~CWokenWindow() { DestroyWindow(m_window); }

    HWND Handle() const { return m_window; }
    // True when a wake-up arrives within timeoutMs.
    bool WaitForWakeUp(DWORD timeoutMs) const
    {
        const ULONGLONG until = GetTickCount64() + timeoutMs;
        MSG message;
        for (;;)
        {
            if (PeekMessageA(&message, m_window, kWakeUp, kWakeUp, PM_REMOVE))
                return true;
            const ULONGLONG now = GetTickCount64();
            if (now >= until)
                return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(until - now), QS_POSTMESSAGE);
        }
    }

private:
    HWND m_window;
};

// Runs until stopped or until it throws what it is told to; records how it
// finished.
class CTestJob : public CWorkerJob
{
public:
    enum class Ending
    {
        AtStop,
        OutOfMemory,
    };
    explicit CTestJob(Ending ending) : m_ending(ending), m_started(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

    void Run() override
    {
        SetEvent(m_started.get());
        if (m_ending == Ending::OutOfMemory)
            throw std::bad_alloc();
        while (!StopRequested())
            Sleep(1);
    }
    void Finish(WorkerFailure failure) noexcept override { finishedWith = failure; }

    bool WaitUntilStarted() const { return WaitForSingleObject(m_started.get(), 10000) == WAIT_OBJECT_0; }

    std::atomic<WorkerFailure> finishedWith{WorkerFailure::Unexpected};

private:
    const Ending m_ending;
    UniqueKernelHandle m_started;
};

TEST(CWorkerRun, AnExceptionEndsTheWorkAsAFailureAndTheWindowIsWoken)
{
    const CWokenWindow window;
    const auto job = std::make_shared<CTestJob>(CTestJob::Ending::OutOfMemory);
    const std::unique_ptr<CWorkerRun> run = CWorkerRun::Start(window.Handle(), kWakeUp, job);
    ASSERT_TRUE(run);
    ASSERT_TRUE(window.WaitForWakeUp(10000));
    EXPECT_TRUE(job->HasEnded());
    EXPECT_EQ(job->Failure(), WorkerFailure::OutOfMemory);
    EXPECT_EQ(job->finishedWith, WorkerFailure::OutOfMemory);
}

TEST(CWorkerRun, StopEndsTheWorkAndARunThatWentWakesNoMore)
{
    const CWokenWindow window;
    const auto stopped = std::make_shared<CTestJob>(CTestJob::Ending::AtStop);
    std::unique_ptr<CWorkerRun> run = CWorkerRun::Start(window.Handle(), kWakeUp, stopped);
    ASSERT_TRUE(run && stopped->WaitUntilStarted());
    stopped->Stop();
    ASSERT_TRUE(window.WaitForWakeUp(10000));
    EXPECT_TRUE(stopped->HasEnded());
    EXPECT_EQ(stopped->Failure(), WorkerFailure::None);

    // Going away stops the job; its end then wakes no one.
    const auto left = std::make_shared<CTestJob>(CTestJob::Ending::AtStop);
    run = CWorkerRun::Start(window.Handle(), kWakeUp, left);
    ASSERT_TRUE(run && left->WaitUntilStarted());
    run.reset();
    ASSERT_TRUE(WaitUntil([&] { return left->HasEnded(); }, Milliseconds(10000)));
    EXPECT_FALSE(window.WaitForWakeUp(0));
}

} // namespace
