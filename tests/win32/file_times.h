/*
 * Gives fixture files a chosen last-write time or length through a handle closed on return, and
 * answers false when the file cannot be opened or changed.
 */
#pragma once
// Fixed last-write times and sizes for fixture files.
#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/system/UniqueHandle.h"
#include "unit/FixedTimes.h"

inline bool SetLastWriteTime(const std::string& path, uint64_t ticks)
{
    const UniqueKernelHandle file(CreateFileA(path.c_str(),
                                              FILE_WRITE_ATTRIBUTES,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE,
                                              nullptr,
                                              OPEN_EXISTING,
                                              FILE_ATTRIBUTE_NORMAL,
                                              nullptr));
    // A FILETIME holds the 64-bit tick count as two 32-bit halves, the low one first.
    const FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    return file && SetFileTime(file.get(), nullptr, nullptr, &time);
}

// A sparse file of the given size: only its length is set.
inline bool MakeLargeFile(const std::string& path, uint64_t size)
{
    const UniqueKernelHandle file(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER end;
    // SetEndOfFile cuts or extends the file at the current file pointer, so the pointer has to be
    // moved first; && keeps that order and stops at the first failure.
    end.QuadPart = static_cast<LONGLONG>(size);
    return file && SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(file.get());
}
