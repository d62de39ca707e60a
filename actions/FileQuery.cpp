#include "actions/FileQuery.h"

#include "framework/UniqueHandle.h"

bool QueryFile(const char* path, FileFacts& facts)
{
    WIN32_FIND_DATAA data;
    const UniqueFindHandle search(FindFirstFileA(path, &data));
    if (!search)
        return false;
    facts.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    facts.lastWriteTicks = (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                           data.ftLastWriteTime.dwLowDateTime;
    return true;
}
