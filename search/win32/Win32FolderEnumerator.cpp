#include "search/win32/Win32FolderEnumerator.h"

#include <windows.h>

#include <cwchar>
#include <string>

#include "framework/AnsiText.h"
#include "framework/FileTimeTicks.h"
#include "framework/UniqueHandle.h"

namespace {

// False when the name cannot be held exactly in the entry.
bool CopyEntry(const WIN32_FIND_DATAW& data, FolderEntry& entry)
{
    const int length = static_cast<int>(wcsnlen(data.cFileName, MAX_PATH));
    if (WideToAnsiExactly(data.cFileName, length, entry.name, sizeof entry.name) < 0)
        return false;
    entry.attributes = data.dwFileAttributes;
    entry.size = JoinHighLow(data.nFileSizeHigh, data.nFileSizeLow);
    entry.lastWriteTime = FileTimeToTicks(data.ftLastWriteTime);
    return true;
}

// The next entry whose name converts, starting with the one in data.
bool NextConvertible(HANDLE find, WIN32_FIND_DATAW& data, FolderEntry& entry)
{
    while (!CopyEntry(data, entry))
    {
        if (!FindNextFileW(find, &data))
            return false;
    }
    return true;
}

class CWin32FolderEnumeration : public IFolderEnumeration
{
public:
    explicit CWin32FolderEnumeration(UniqueFindHandle find) : m_find(std::move(find)) {}

    bool Next(FolderEntry& entry) override
    {
        WIN32_FIND_DATAW data;
        return FindNextFileW(m_find.get(), &data) && NextConvertible(m_find.get(), data, entry);
    }

private:
    UniqueFindHandle m_find;
};

} // namespace

std::unique_ptr<IFolderEnumeration> CWin32FolderEnumerator::Open(const char* pattern, FolderEntry& first)
{
    const std::wstring widePattern = AnsiToWide(pattern);
    // The narrow call's limit: Wine's wide call would go below it, to files
    // that the actions' narrow calls could not reach.
    if (widePattern.empty() || widePattern.size() >= MAX_PATH)
        return nullptr;
    WIN32_FIND_DATAW data;
    // The basic level leaves out the 8.3 name, which the walk never reads;
    // large fetches cut the round trips for big folders.
    UniqueFindHandle find(FindFirstFileExW(widePattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                           nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (!find || !NextConvertible(find.get(), data, first))
        return nullptr;
    return std::make_unique<CWin32FolderEnumeration>(std::move(find));
}
