#include "actions/win32/FileQuery.h"

#include <windows.h>

#include "framework/FileTimeTicks.h"

bool QueryFile(const char* path, FileFacts& facts)
{
    // Unlike FindFirstFileA, this neither reads "?" and "*" as wildcards nor
    // scans the folder.
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return false;
    facts.size = JoinHighLow(data.nFileSizeHigh, data.nFileSizeLow);
    facts.lastWriteTicks = FileTimeToTicks(data.ftLastWriteTime);
    return true;
}
