/*
 * Walks a folder tree depth first and turns each entry into one line of text, so that two
 * snapshots can be compared as plain vectors. Describe calls itself for subfolders and passes down
 * the full path for system calls and the relative one for the output. Failures become text in the
 * lines instead of exceptions.
 */
#include "driver/TreeSnapshot.h"

#include "framework/system/FileTimeTicks.h"
#include "framework/system/UniqueHandle.h"
#include "support/LongPath.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace
{
// Files larger than this (sparse fixtures) are described by size and time.
constexpr std::uint64_t kHashedSizeLimit = 1 << 20;

// FNV-1a over the file's bytes; "unreadable" when it cannot be read.
std::string ContentHash(const std::wstring& path)
{
    // Allows every kind of sharing, so a file that others have open can still be read if they
    // permit it. One held without sharing gives "unreadable".
    const UniqueKernelHandle file(CreateFileW(path.c_str(),
                                              GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                              nullptr,
                                              OPEN_EXISTING,
                                              0,
                                              nullptr));
    if (!file)
        return "unreadable";
    std::uint64_t hash = 14695981039346656037ull;
    char buffer[65536];
    DWORD read = 0;
    while (ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
    {
        // The cast matters where char is signed: a byte of 0xFF would otherwise widen to 64 set
        // bits and change the upper part of the hash.
        for (DWORD i = 0; i < read; ++i)
            hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
    }
    return std::to_string(hash);
}

void Describe(const std::wstring& folder, const std::string& relative, std::vector<std::string>& lines)
{
    WIN32_FIND_DATAW entry;
    const UniqueFindHandle find(FindFirstFileW((folder + L"\\*").c_str(), &entry));
    if (!find)
    {
        lines.push_back(relative + "\t<cannot be listed>");
        return;
    }
    do
    {
        const std::wstring name = entry.cFileName;
        // Following these two entries would make the recursion endless.
        if (name == L"." || name == L"..")
            continue;
        const std::string path = (relative.empty() ? "" : relative + "\\") + NarrowText(name);
        const std::wstring fullPath = folder + L"\\" + name;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        {
            lines.push_back(path + "\t<folder>");
            Describe(fullPath, path, lines);
            continue;
        }
        const std::uint64_t size = JoinHighLow(entry.nFileSizeHigh, entry.nFileSizeLow);
        const std::uint64_t lastWrite = FileTimeToTicks(entry.ftLastWriteTime);
        // A file of exactly 1048576 bytes is still hashed; one byte more gives "large", and then
        // only size and time reveal a change.
        lines.push_back(path + "\t" + std::to_string(size) + "\t" + std::to_string(lastWrite) + "\t" +
                        (size <= kHashedSizeLimit ? ContentHash(fullPath) : "large"));
    } while (FindNextFileW(find.get(), &entry));
}
} // namespace

std::vector<std::string> SnapshotTree(const std::string& root)
{
    std::vector<std::string> lines;
    Describe(VerbatimPath(root), "", lines);
    // The order in which a folder is enumerated depends on the file system, so sorting is what
    // makes two snapshots comparable.
    std::sort(lines.begin(), lines.end());
    return lines;
}
