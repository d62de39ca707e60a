#include "actions/win32/FileQuery.h"

#include <windows.h>

bool QueryFile(const char* path, FileFacts& facts)
{
    // Unlike FindFirstFileA, this neither reads "?" and "*" as wildcards nor
    // scans the folder.
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return false;
    facts.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    facts.lastWriteTicks = (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                           data.ftLastWriteTime.dwLowDateTime;
    return true;
}
