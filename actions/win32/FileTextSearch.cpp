#include "actions/win32/FileTextSearch.h"

#include "framework/system/AnsiText.h"

bool SearchFiles(const char* text, const TextSearchOptions& options, const std::vector<std::string>& paths,
                 ITextFileReader& files, CTextSearchReport& report)
{
    const std::wstring wide = AnsiToWide(text);
    return ScanFiles(text, std::u16string(wide.begin(), wide.end()), options, paths, files, report);
}
