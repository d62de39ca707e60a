// Stands in for an application that the launcher starts: writes the command
// line it received and its current directory into a file of its own in the
// folder named by SORVANE_RECORDER_DIR, then ends.
#include <windows.h>

#include <cstdio>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char folder[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA("SORVANE_RECORDER_DIR", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;
    char directory[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, directory);

    char partial[2 * MAX_PATH];
    char done[2 * MAX_PATH];
    std::snprintf(partial, sizeof partial, "%s\\%lu.part", folder, GetCurrentProcessId());
    std::snprintf(done, sizeof done, "%s\\%lu.rec", folder, GetCurrentProcessId());
    std::FILE* file = std::fopen(partial, "wb");
    if (file == nullptr)
        return 1;
    std::fprintf(file, "%s\n%s\n", GetCommandLineA(), directory);
    std::fclose(file);
    // The reader only ever sees whole records.
    return MoveFileA(partial, done) ? 0 : 1;
}
