#pragma once
// Move-only owners for Win32 handles. What counts as "empty" is part of the
// traits, so no early return can leak a handle and no caller compares
// against the wrong sentinel.
#include <windows.h>

#include <utility>

template <typename Handle, typename Traits>
class UniqueHandle
{
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : m_handle(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    Handle get() const { return m_handle; }
    explicit operator bool() const { return !Traits::IsEmpty(m_handle); }

    // Closes what is held, then hands out the slot for an API to fill.
    Handle* put()
    {
        reset();
        return &m_handle;
    }
    Handle release() { return std::exchange(m_handle, Traits::Empty()); }
    // Closing keeps the caller's last-error value: a failed call's error can
    // still be read after the handles of its scope have gone.
    void reset(Handle handle = Traits::Empty())
    {
        Handle old = std::exchange(m_handle, handle);
        if (!Traits::IsEmpty(old))
        {
            const DWORD lastError = GetLastError();
            Traits::Close(old);
            SetLastError(lastError);
        }
    }

private:
    Handle m_handle = Traits::Empty();
};

// Files, processes, threads, events, jobs: CreateFile fails with
// INVALID_HANDLE_VALUE, the others with null; both mean empty.
struct KernelHandleTraits
{
    static HANDLE Empty() { return nullptr; }
    static bool IsEmpty(HANDLE handle) { return handle == nullptr || handle == INVALID_HANDLE_VALUE; }
    static void Close(HANDLE handle) { CloseHandle(handle); }
};
struct FindHandleTraits
{
    static HANDLE Empty() { return INVALID_HANDLE_VALUE; }
    static bool IsEmpty(HANDLE handle) { return handle == nullptr || handle == INVALID_HANDLE_VALUE; }
    static void Close(HANDLE handle) { FindClose(handle); }
};
struct RegistryKeyTraits
{
    static HKEY Empty() { return nullptr; }
    static bool IsEmpty(HKEY key) { return key == nullptr; }
    static void Close(HKEY key) { RegCloseKey(key); }
};

using UniqueKernelHandle = UniqueHandle<HANDLE, KernelHandleTraits>; // CreateFile, processes, threads, events
using UniqueFindHandle = UniqueHandle<HANDLE, FindHandleTraits>;     // FindFirstFile
using UniqueRegistryKey = UniqueHandle<HKEY, RegistryKeyTraits>;

// The process and the thread handle of a started process, one owner for both.
class UniqueProcessInformation
{
public:
    UniqueProcessInformation() = default;
    UniqueProcessInformation(UniqueProcessInformation&& other) noexcept
        : m_started(std::exchange(other.m_started, PROCESS_INFORMATION{}))
    {
    }
    UniqueProcessInformation& operator=(UniqueProcessInformation&& other) noexcept
    {
        if (this != &other)
        {
            reset();
            m_started = std::exchange(other.m_started, PROCESS_INFORMATION{});
        }
        return *this;
    }
    UniqueProcessInformation(const UniqueProcessInformation&) = delete;
    UniqueProcessInformation& operator=(const UniqueProcessInformation&) = delete;
    ~UniqueProcessInformation() { reset(); }

    // For CreateProcess to fill; what was held is closed first.
    PROCESS_INFORMATION* put()
    {
        reset();
        return &m_started;
    }
    void reset()
    {
        UniqueKernelHandle(m_started.hThread).reset();
        UniqueKernelHandle(m_started.hProcess).reset();
        m_started = PROCESS_INFORMATION{};
    }

    HANDLE process() const { return m_started.hProcess; }
    HANDLE thread() const { return m_started.hThread; }
    DWORD processId() const { return m_started.dwProcessId; }

private:
    PROCESS_INFORMATION m_started{};
};
