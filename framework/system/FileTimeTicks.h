#pragma once
// The platform's split 64-bit numbers as one.
#include <windows.h>

#include <cstdint>

constexpr uint64_t JoinHighLow(DWORD high, DWORD low)
{
    return (uint64_t{high} << 32) | low;
}

// A FILETIME as one number of 100-ns ticks.
constexpr uint64_t FileTimeToTicks(const FILETIME& time)
{
    return JoinHighLow(time.dwHighDateTime, time.dwLowDateTime);
}
