#include "actions/win32/FileTextSearch.h"

#include "actions/win32/Win32FileReader.h"
#include "framework/system/AnsiText.h"

bool SearchFiles(const char* text, const TextSearchOptions& options, const std::vector<std::string>& paths,
                 CTextSearchReport& report)
{
    const std::wstring wide = AnsiToWide(text);
    CWin32FileReader reader;
    return ScanFiles(text, std::u16string(wide.begin(), wide.end()), options, paths, reader, report);
}
