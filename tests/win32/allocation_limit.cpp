/*
 * Replaces the program's operator new and delete with malloc and free, and refuses requests above
 * a per-thread limit that CAllocationLimit sets and restores.
 */
#include "win32/allocation_limit.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace
{

thread_local size_t t_largestAllocation = SIZE_MAX;

} // namespace

CAllocationLimit::CAllocationLimit(size_t largest) : m_before(t_largestAllocation)
{
    t_largestAllocation = largest;
}

CAllocationLimit::~CAllocationLimit()
{
    // Nested limits on a thread thus unwind to the enclosing one.
    t_largestAllocation = m_before;
}

// Every allocation of the program comes here, those of the nothrow forms too.
void* operator new(size_t size)
{
    // malloc(0) may return null, which would pass for a failure, so one byte is requested.
    void* memory = size <= t_largestAllocation ? std::malloc(size ? size : 1) : nullptr;
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
