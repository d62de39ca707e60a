#include "driver/HandleCount.h"

#include <winternl.h>

#include <cstddef>
#include <vector>

namespace
{
// The layout of SystemHandleInformation (16), which winternl.h leaves out.
struct SystemHandleEntry
{
    ULONG ownerProcessId;
    UCHAR objectType;
    UCHAR flags;
    USHORT handle;
    PVOID object;
    ACCESS_MASK access;
};
struct SystemHandleTable
{
    ULONG count;
    SystemHandleEntry entries[1];
};
constexpr ULONG kSystemHandleInformation = 16;
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004L);

using QuerySystemInformation = NTSTATUS(NTAPI*)(ULONG, PVOID, ULONG, PULONG);

long CountInSystemTable(DWORD processId)
{
    const auto query = reinterpret_cast<QuerySystemInformation>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    if (!query)
        return -1;
    std::vector<unsigned char> buffer(1 << 20);
    NTSTATUS status;
    while ((status = query(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), nullptr)) ==
           kInfoLengthMismatch)
        buffer.resize(buffer.size() * 2);
    if (status != 0)
        return -1;
    const ULONG total = reinterpret_cast<const SystemHandleTable*>(buffer.data())->count;
    const auto* entries =
        reinterpret_cast<const SystemHandleEntry*>(buffer.data() + offsetof(SystemHandleTable, entries));
    long count = 0;
    for (ULONG i = 0; i < total; ++i)
    {
        if (entries[i].ownerProcessId == processId)
            ++count;
    }
    return count;
}
} // namespace

long HandleCountOf(HANDLE process)
{
    DWORD count = 0;
    if (GetProcessHandleCount(process, &count) && count > 0)
        return static_cast<long>(count);
    const long counted = CountInSystemTable(GetProcessId(process));
    return counted > 0 ? counted : -1;
}
