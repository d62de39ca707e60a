#pragma once
// Worker threads of the application.
#include "framework/system/UniqueHandle.h"

using WorkerProcedure = unsigned(__stdcall*)(void* parameter);

// Runs procedure(parameter) on a new thread with the default stack size at
// the given priority (THREAD_PRIORITY_*). The thread's handle, for waiting on
// its end; empty when the thread could not be started.
UniqueKernelHandle StartWorkerThread(WorkerProcedure procedure, void* parameter, int priority);
