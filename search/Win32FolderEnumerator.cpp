#include "search/Win32FolderEnumerator.h"

#include <windows.h>

#include <cstring>

#include "framework/UniqueHandle.h"

namespace {

uint64_t Combine(DWORD high, DWORD low)
{
    return (uint64_t(high) << 32) | low;
}

void CopyEntry(const WIN32_FIND_DATAA& data, FolderEntry& entry)
{
    static_assert(sizeof entry.name == sizeof data.cFileName, "names are MAX_PATH long");
    std::memcpy(entry.name, data.cFileName, sizeof entry.name);
    entry.name[sizeof entry.name - 1] = '\0';
    entry.attributes = data.dwFileAttributes;
    entry.size = Combine(data.nFileSizeHigh, data.nFileSizeLow);
    entry.lastWriteTime = Combine(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
}

class Win32FolderEnumeration : public IFolderEnumeration
{
public:
    explicit Win32FolderEnumeration(UniqueFindHandle find) : m_find(std::move(find)) {}

    bool Next(FolderEntry& entry) override
    {
        WIN32_FIND_DATAA data;
        if (!FindNextFileA(m_find.get(), &data))
            return false;
        CopyEntry(data, entry);
        return true;
    }

private:
    UniqueFindHandle m_find;
};

} // namespace

std::unique_ptr<IFolderEnumeration> Win32FolderEnumerator::Open(const char* pattern, FolderEntry& first)
{
    WIN32_FIND_DATAA data;
    // The basic level leaves out the 8.3 name, which the walk never reads;
    // large fetches cut the round trips for big folders.
    UniqueFindHandle find(FindFirstFileExA(pattern, FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                           FIND_FIRST_EX_LARGE_FETCH));
    if (!find)
        return nullptr;
    CopyEntry(data, first);
    return std::make_unique<Win32FolderEnumeration>(std::move(find));
}
