#pragma once
// Long work for a window on a worker thread of its own. The work and all it
// touches belong to the job, which the run and its worker share, never to
// the window: the worker never waits for the window's thread, it wakes the
// window with a posted message that carries nothing, and a worker stuck in
// a slow platform call may outlive the window and the run.
#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "framework/system/UniqueHandle.h"

// Why work ended before it was done, besides Stop.
enum class WorkerFailure
{
    None,
    OutOfMemory,
    Unexpected,
};

// Posts a message without parameters to a window, never blocking; nothing
// before Connect or after Disconnect.
class CWindowWakeUp
{
public:
    void Connect(HWND window, UINT message);
    void Post();
    // No message is posted once this has returned (the window is going away).
    void Disconnect();

private:
    std::mutex m_mutex;
    HWND m_window = nullptr;
    UINT m_message = 0;
};

// The work of one run.
class CWorkerJob
{
public:
    CWorkerJob() = default;
    virtual ~CWorkerJob() = default;
    CWorkerJob(const CWorkerJob&) = delete;
    CWorkerJob& operator=(const CWorkerJob&) = delete;

    // On the worker: the work, until it is done or Stop has been asked for.
    // May throw; the run catches.
    virtual void Run() = 0;
    // On the worker, once Run has returned or thrown (failure says which),
    // before the window is woken for the end.
    virtual void Finish(WorkerFailure) noexcept {}

    // Any thread: the work ends at its next look at StopFlag().
    void Stop() { m_stop = true; }
    const std::atomic<bool>& StopFlag() const { return m_stop; }
    bool StopRequested() const { return m_stop; }
    // The window, woken by the job too when something else waits for it.
    CWindowWakeUp& WakeUp() { return m_wakeUp; }
    // The worker has finished the job: what the job left may be read.
    bool HasEnded() const { return m_ended.load(std::memory_order_acquire); }
    // What ended the work early; read once it has ended.
    WorkerFailure Failure() const { return m_failure; }

private:
    friend class CWorkerRun;

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ended{false};
    std::atomic<WorkerFailure> m_failure{WorkerFailure::None};
    CWindowWakeUp m_wakeUp;
};

class CWorkerRun
{
public:
    // Runs job on a new thread at normal priority; window is sent message
    // once the job has ended. Null when no thread could be started.
    static std::unique_ptr<CWorkerRun> Start(HWND window, UINT message, std::shared_ptr<CWorkerJob> job);
    // Wakes the window no more, stops the job unless it has ended and waits
    // for the worker a short while: a worker that does not answer in time (stuck in a
    // platform call) is left to end by itself, or with the process.
    ~CWorkerRun();
    CWorkerRun(const CWorkerRun&) = delete;
    CWorkerRun& operator=(const CWorkerRun&) = delete;

private:
    CWorkerRun(std::shared_ptr<CWorkerJob> job, UniqueKernelHandle thread);
    // The worker's procedure: its parameter is a heap copy of the job's
    // shared pointer, which it owns. It never waits for the window's thread.
    static unsigned __stdcall ThreadProc(void* parameter);

    std::shared_ptr<CWorkerJob> m_job;
    UniqueKernelHandle m_thread;
};
