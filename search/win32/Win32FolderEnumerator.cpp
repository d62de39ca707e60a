#include "search/win32/Win32FolderEnumerator.h"

#include <windows.h>

#include <cwchar>
#include <string>

#include "framework/system/AnsiText.h"
#include "framework/system/ExactPath.h"
#include "framework/system/FileTimeTicks.h"
#include "framework/system/UniqueHandle.h"

namespace
{

void CopyEntry(const WIN32_FIND_DATAW& data, FolderEntry& entry)
{
    const int length = static_cast<int>(wcsnlen(data.cFileName, MAX_PATH));
    if (WideToAnsiExactly(data.cFileName, length, entry.name, sizeof entry.name) < 0)
        entry.name[0] = '\0';
    entry.attributes = data.dwFileAttributes;
    entry.size = JoinHighLow(data.nFileSizeHigh, data.nFileSizeLow);
    entry.lastWriteTime = FileTimeToTicks(data.ftLastWriteTime);
}

class CWin32FolderEnumeration : public IFolderEnumeration
{
public:
    CWin32FolderEnumeration(UniqueFindHandle find, const WIN32_FIND_DATAW& first)
        : m_find(std::move(find)), m_first(first)
    {
    }

    bool Next(FolderEntry& entry) override
    {
        if (m_firstPending)
        {
            m_firstPending = false;
            CopyEntry(m_first, entry);
            return true;
        }
        WIN32_FIND_DATAW data;
        if (!FindNextFileW(m_find.get(), &data))
            return false;
        CopyEntry(data, entry);
        return true;
    }

private:
    UniqueFindHandle m_find;
    WIN32_FIND_DATAW m_first;
    bool m_firstPending = true;
};

} // namespace

std::unique_ptr<IFolderEnumeration> CWin32FolderEnumerator::Open(const char* pattern)
{
    const std::wstring exact = ExactPath(pattern);
    if (exact.empty())
        return nullptr;
    WIN32_FIND_DATAW data;
    // The basic level leaves out the 8.3 name, which the walk never reads;
    // large fetches cut the round trips for big folders.
    UniqueFindHandle find(FindFirstFileExW(
        exact.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (!find)
        return nullptr;
    return std::make_unique<CWin32FolderEnumeration>(std::move(find), data);
}

bool CWin32FolderEnumerator::Identify(const char* folder, FolderIdentity& identity)
{
    const std::wstring exact = ExactPath(*folder != '\0' ? folder : ".");
    if (exact.empty())
        return false;
    // Opening a link opens the folder it leads to; a folder opens only with
    // backup semantics, and its identity needs no access beyond attributes.
    const UniqueKernelHandle handle(CreateFileW(exact.c_str(),
                                                FILE_READ_ATTRIBUTES,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                nullptr,
                                                OPEN_EXISTING,
                                                FILE_FLAG_BACKUP_SEMANTICS,
                                                nullptr));
    BY_HANDLE_FILE_INFORMATION information;
    if (!handle || !GetFileInformationByHandle(handle.get(), &information))
        return false;
    identity.volume = information.dwVolumeSerialNumber;
    identity.file = JoinHighLow(information.nFileIndexHigh, information.nFileIndexLow);
    return true;
}

NameEncoding ProcessNameEncoding()
{
    return GetACP() == CP_UTF8 ? NameEncoding::Utf8 : NameEncoding::SingleByte;
}
