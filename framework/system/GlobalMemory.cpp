/*
 * Fills a movable block under a lock; if allocating or locking fails, the caller gets an empty
 * owner and nothing leaks.
 */
#include "framework/system/GlobalMemory.h"

#include <cstring>

UniqueGlobalMemory CopyToGlobalMemory(const void* bytes, size_t size)
{
    UniqueGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, size));
    if (!memory)
        return memory;
    void* target = GlobalLock(memory.get());
    if (!target)
        return UniqueGlobalMemory();
    std::memcpy(target, bytes, size);
    GlobalUnlock(memory.get());
    return memory;
}
