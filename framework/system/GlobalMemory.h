#pragma once
// Movable global memory, the form in which the clipboard and drag and drop
// hand data between programs.
#include <windows.h>

#include <cstddef>

#include "framework/system/UniqueHandle.h"

struct GlobalMemoryTraits
{
    static HGLOBAL Empty() { return nullptr; }
    static bool IsEmpty(HGLOBAL memory) { return memory == nullptr; }
    static void Close(HGLOBAL memory) { GlobalFree(memory); }
};
using UniqueGlobalMemory = UniqueHandle<HGLOBAL, GlobalMemoryTraits>;

// New movable memory holding a copy of bytes[0, size); empty when memory
// runs out.
UniqueGlobalMemory CopyToGlobalMemory(const void* bytes, size_t size);
