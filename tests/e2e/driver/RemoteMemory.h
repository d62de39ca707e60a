#pragma once
#include <windows.h>

#include <cstddef>

#include "support/DriverError.h"

// Memory inside another process, for messages whose pointers the system
// does not carry across (the date picker's, the list view's).
class CRemoteMemory
{
public:
    CRemoteMemory(HANDLE process, size_t size)
        : m_process(process),
          m_address(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))
    {
        if (!m_address)
            throw CDriverError("VirtualAllocEx failed");
    }
    ~CRemoteMemory() { VirtualFreeEx(m_process, m_address, 0, MEM_RELEASE); }
    CRemoteMemory(const CRemoteMemory&) = delete;
    CRemoteMemory& operator=(const CRemoteMemory&) = delete;

    LPARAM Address() const { return reinterpret_cast<LPARAM>(m_address); }
    void Write(const void* data, size_t size) const
    {
        if (!WriteProcessMemory(m_process, m_address, data, size, nullptr))
            throw CDriverError("WriteProcessMemory failed");
    }
    void Read(void* data, size_t size, size_t offset = 0) const
    {
        if (!ReadProcessMemory(m_process, static_cast<char*>(m_address) + offset, data, size, nullptr))
            throw CDriverError("ReadProcessMemory failed");
    }

private:
    HANDLE m_process;
    void* m_address;
};
