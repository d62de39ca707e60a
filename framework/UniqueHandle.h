#pragma once
// One move-only owner for every kind of Win32 handle. The "empty" value is part
// of the type, so FindFirstFile's INVALID_HANDLE_VALUE and a registry key's
// null are both handled; no early return can leak a handle.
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
    explicit operator bool() const { return m_handle != Traits::Invalid(); }

    // Closes what is held, then hands out the slot for an API to fill.
    Handle* put()
    {
        reset();
        return &m_handle;
    }
    Handle release() { return std::exchange(m_handle, Traits::Invalid()); }
    void reset(Handle handle = Traits::Invalid())
    {
        Handle old = std::exchange(m_handle, handle);
        if (old != Traits::Invalid())
            Traits::Close(old);
    }

private:
    Handle m_handle = Traits::Invalid();
};

struct FindHandleTraits
{
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE handle) { FindClose(handle); }
};
struct KernelHandleTraits
{
    static HANDLE Invalid() { return nullptr; }
    static void Close(HANDLE handle) { CloseHandle(handle); }
};
struct FileHandleTraits
{
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE handle) { CloseHandle(handle); }
};
struct RegistryKeyTraits
{
    static HKEY Invalid() { return nullptr; }
    static void Close(HKEY key) { RegCloseKey(key); }
};

using UniqueFindHandle = UniqueHandle<HANDLE, FindHandleTraits>;    // FindFirstFile
using UniqueKernelHandle = UniqueHandle<HANDLE, KernelHandleTraits>; // process, thread, event
using UniqueFileHandle = UniqueHandle<HANDLE, FileHandleTraits>;     // CreateFile
using UniqueRegistryKey = UniqueHandle<HKEY, RegistryKeyTraits>;
