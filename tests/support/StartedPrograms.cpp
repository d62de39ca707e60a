#include "support/StartedPrograms.h"

#include "framework/system/UniqueHandle.h"

#include <tlhelp32.h>

#include <set>

namespace
{
// Adds the processes that run now and descend from one in family; true when
// any does. The family keeps the programs that have ended, so that what they
// started is still counted.
bool AnyDescendantRuns(DWORD parentId, std::set<DWORD>& family)
{
    const UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot)
        return true;
    bool found = false;
    bool grew = true;
    while (grew)
    {
        grew = false;
        PROCESSENTRY32 entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry))
        {
            if (entry.th32ProcessID != parentId && family.count(entry.th32ParentProcessID))
            {
                found = true;
                grew = family.insert(entry.th32ProcessID).second || grew;
            }
        }
    }
    return found;
}
} // namespace

bool WaitForStartedProgramsToEnd(DWORD parentId, Milliseconds timeout)
{
    std::set<DWORD> family{parentId};
    return WaitUntil([&] { return !AnyDescendantRuns(parentId, family); }, timeout, Milliseconds(20));
}
