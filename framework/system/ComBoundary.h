#pragma once
// The body of a method of our COM objects, where the platform calls the
// program: no exception leaves it (README, Conventions). Running out of
// memory is E_OUTOFMEMORY, anything else E_UNEXPECTED.
#include <windows.h>

#include <new>

template <typename Body>
HRESULT AtComBoundary(Body&& body) noexcept
{
    try
    {
        return body();
    }
    catch (const std::bad_alloc&)
    {
        return E_OUTOFMEMORY;
    }
    catch (...)
    {
        return E_UNEXPECTED;
    }
}
