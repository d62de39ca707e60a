#include "framework/system/WorkerRun.h"

#include <new>

#include "framework/system/WorkerThread.h"

namespace
{

// How long closing waits for a worker: ample for one that looks at its stop
// flag between entries or pieces, short enough for the process to end
// within a second.
constexpr DWORD kStopWaitMs = 500;

} // namespace

void CWindowWakeUp::Connect(HWND window, UINT message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_window = window;
    m_message = message;
}

void CWindowWakeUp::Post()
{
    // Posted under the lock, so that none follows Disconnect.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_window)
        PostMessageA(m_window, m_message, 0, 0);
}

void CWindowWakeUp::Disconnect()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_window = nullptr;
}

unsigned __stdcall CWorkerRun::ThreadProc(void* parameter)
{
    const std::unique_ptr<std::shared_ptr<CWorkerJob>> owner(static_cast<std::shared_ptr<CWorkerJob>*>(parameter));
    CWorkerJob& job = **owner;
    // A boundary (README, Conventions): an exception ends the work, which
    // ends as a stopped one does.
    WorkerFailure failure = WorkerFailure::None;
    try
    {
        job.Run();
    }
    catch (const std::bad_alloc&)
    {
        failure = WorkerFailure::OutOfMemory;
    }
    catch (...)
    {
        failure = WorkerFailure::Unexpected;
    }
    job.Finish(failure);
    job.m_failure = failure;
    job.m_ended.store(true, std::memory_order_release);
    job.WakeUp().Post();
    return 0;
}

std::unique_ptr<CWorkerRun> CWorkerRun::Start(HWND window, UINT message, std::shared_ptr<CWorkerJob> job)
{
    job->WakeUp().Connect(window, message);
    auto workerShare = std::make_unique<std::shared_ptr<CWorkerJob>>(job);
    UniqueKernelHandle thread = StartWorkerThread(ThreadProc, workerShare.get(), THREAD_PRIORITY_NORMAL);
    if (!thread)
    {
        job->WakeUp().Disconnect();
        return nullptr;
    }
    workerShare.release();
    return std::unique_ptr<CWorkerRun>(new CWorkerRun(std::move(job), std::move(thread)));
}

CWorkerRun::CWorkerRun(std::shared_ptr<CWorkerJob> job, UniqueKernelHandle thread)
    : m_job(std::move(job)), m_thread(std::move(thread))
{
}

CWorkerRun::~CWorkerRun()
{
    m_job->WakeUp().Disconnect();
    // A job that has ended keeps telling whether Stop came before its end.
    if (!m_job->HasEnded())
        m_job->Stop();
    WaitForSingleObject(m_thread.get(), kStopWaitMs);
}
