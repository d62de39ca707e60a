#pragma once
// Running out of memory on purpose: while a CAllocationLimit lives, every
// allocation of its thread above the limit throws std::bad_alloc (the test
// program's operator new, allocation_limit.cpp).
#include <cstddef>

class CAllocationLimit
{
public:
    explicit CAllocationLimit(size_t largest);
    ~CAllocationLimit();
    CAllocationLimit(const CAllocationLimit&) = delete;
    CAllocationLimit& operator=(const CAllocationLimit&) = delete;

private:
    size_t m_before;
};
