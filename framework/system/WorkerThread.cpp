#include "framework/system/WorkerThread.h"

#include <process.h>

UniqueKernelHandle StartWorkerThread(WorkerProcedure procedure, void* parameter, int priority)
{
    // Started suspended so that it runs at its priority from its first step.
    UniqueKernelHandle thread(
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, procedure, parameter, CREATE_SUSPENDED, nullptr)));
    if (thread)
    {
        SetThreadPriority(thread.get(), priority);
        ResumeThread(thread.get());
    }
    return thread;
}
