// Stands in for an application that the launcher starts: writes the command
// line it received and its current directory, in UTF-8, into a file of its
// own in the folder named by SORVANE_RECORDER_DIR, then ends.
#include <windows.h>

#include <cstdio>

namespace
{

// Read wide: the narrow forms would carry "?" for every character outside
// this program's code page.
bool WriteUtf8(std::FILE* file, const wchar_t* text)
{
    char utf8[4 * 32768];
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    return size > 0 && std::fprintf(file, "%s\n", utf8) > 0;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char folder[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA("SORVANE_RECORDER_DIR", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;
    wchar_t directory[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, directory);

    char partial[2 * MAX_PATH];
    char done[2 * MAX_PATH];
    std::snprintf(partial, sizeof partial, "%s\\%lu.part", folder, GetCurrentProcessId());
    std::snprintf(done, sizeof done, "%s\\%lu.rec", folder, GetCurrentProcessId());
    std::FILE* file = std::fopen(partial, "wb");
    if (file == nullptr)
        return 1;
    const bool written = WriteUtf8(file, GetCommandLineW()) && WriteUtf8(file, directory);
    std::fclose(file);
    // The reader only ever sees whole records.
    return written && MoveFileA(partial, done) ? 0 : 1;
}
