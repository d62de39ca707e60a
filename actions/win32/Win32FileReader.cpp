/*
 * Gives the text search its files through Win32 handles, one open file at a time. Query works from
 * the path alone and does not touch the open file. Read continues where the last Read stopped, so
 * Open must have succeeded before it.
 */
#include "actions/win32/Win32FileReader.h"

#include "actions/win32/FileQuery.h"
#include "framework/system/ExactPath.h"

bool CWin32FileReader::Query(const std::string& path, uint64_t& size)
{
    FileFacts facts;
    if (!QueryFile(path.c_str(), facts))
        return false;
    size = facts.size;
    return true;
}

bool CWin32FileReader::Open(const std::string& path)
{
    // Closes the file of an earlier Open first, so that after a failure Read cannot go on in the
    // old file.
    m_file.reset();
    const std::wstring exact = ExactPath(path.c_str());
    if (exact.empty())
        return false;
    // Shared as the C runtime's fopen shares: others may read and write meanwhile.
    m_file.reset(CreateFileW(exact.c_str(),
                             GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr,
                             OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN,
                             nullptr));
    return static_cast<bool>(m_file);
}

size_t CWin32FileReader::Read(unsigned char* into, size_t count)
{
    size_t done = 0;
    // ReadFile may deliver less than was asked for: with a count of 100 and 60 bytes got, the next
    // round asks for 40. A result below count means that the file ended or a read failed.
    while (done < count)
    {
        DWORD got = 0;
        if (!ReadFile(m_file.get(), into + done, static_cast<DWORD>(count - done), &got, nullptr) || got == 0)
            break;
        done += got;
    }
    return done;
}

void CWin32FileReader::Close()
{
    m_file.reset();
}
