// Times a whole search as the user sees it: from the moment the search starts
// (Stop becomes enabled) to "N files found" in the status line, in the real
// Sorvane.exe.
//   search_bench SORVANE_EXE FOLDER PATTERN [--first-entry | --exclude EXCLUSIONS | --memory | --sort-size]
// Prints "<seconds> <files>"; with --first-entry the seconds are those to the
// first entry in the list (polling the list slows the dialog a little, so
// only this mode does it); with --memory, in place of the seconds, the
// megabytes that the program's working set grew by from before the search
// to its end; with --sort-size, the seconds that a click on the Size header
// takes once the search has ended (the sort of every listed file). The whole search is polled every 50 ms: every
// millisecond, the polling alone slows the dialog under Wine by 20-40 %.
#include <windows.h>

#include <commctrl.h>
#include <psapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/system/UniqueHandle.h"

namespace
{

constexpr int kFolderEdit = 1001;
constexpr int kResultList = 1008;
constexpr int kStatusLine = 1013;
constexpr int kStopButton = 1019;

struct DialogSearch
{
    DWORD processId;
    HWND dialog;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<DialogSearch*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    if (processId == search->processId && std::strcmp(className, "#32770") == 0 && IsWindowVisible(window))
    {
        search->dialog = window;
        return FALSE;
    }
    return TRUE;
}

double Now()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

std::string StatusText(HWND dialog)
{
    char text[260] = "";
    GetWindowTextA(GetDlgItem(dialog, kStatusLine), text, sizeof text);
    return text;
}

size_t WorkingSet(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    return GetProcessMemoryInfo(process, &counters, sizeof counters) ? counters.WorkingSetSize : 0;
}

// A click on the list's header over the column, as the mouse gives it; the
// list's sort runs inside the button's release.
double ClickHeader(HWND list, int column)
{
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    int x = 0;
    for (int before = 0; before < column; ++before)
        x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, before, 0));
    x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0)) / 2;
    RECT client{};
    GetClientRect(header, &client);
    const LPARAM point = MAKELPARAM(x, client.bottom / 2);
    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, point);
    const double pressed = Now();
    SendMessageA(header, WM_LBUTTONUP, 0, point);
    return Now() - pressed;
}

} // namespace

int main(int argc, char** argv)
{
    const bool firstEntryMode = argc == 5 && std::strcmp(argv[4], "--first-entry") == 0;
    const bool memoryMode = argc == 5 && std::strcmp(argv[4], "--memory") == 0;
    const bool sortMode = argc == 5 && std::strcmp(argv[4], "--sort-size") == 0;
    const char* exclude = argc == 6 && std::strcmp(argv[4], "--exclude") == 0 ? argv[5] : "";
    if (argc != 4 && !firstEntryMode && !memoryMode && !sortMode && !*exclude)
    {
        std::fprintf(stderr,
                     "usage: search_bench SORVANE_EXE FOLDER PATTERN [--first-entry | --exclude EXCLUSIONS | "
                     "--memory | --sort-size]\n");
        return 2;
    }
    // Start on a folder that does not exist, so the search that follows the
    // start is over at once; the measured one starts when the folder is typed.
    char documents[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_COMMON_DOCUMENTS, nullptr, SHGFP_TYPE_CURRENT, documents);
    std::string folder = std::string(documents) + "\\Sorvane";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string ini = folder + "\\Sorvane.ini";
    DeleteFileA(ini.c_str());
    WritePrivateProfileStringA("CSorvaneDlg", "Directory", "C:\\no such folder", ini.c_str());
    WritePrivateProfileStringA("CSorvaneDlg", "Filter", argv[3], ini.c_str());
    WritePrivateProfileStringA("CSorvaneDlg", "Exclude", exclude, ini.c_str());

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    UniqueProcessInformation process;
    std::string commandLine = std::string("\"") + argv[1] + "\"";
    if (!CreateProcessA(
            nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, process.put()))
        return 1;

    DialogSearch search{process.processId(), nullptr};
    for (int i = 0; i < 200 && !search.dialog; ++i, Sleep(50))
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
    if (!search.dialog)
    {
        TerminateProcess(process.process(), 1);
        return 1;
    }
    HWND dialog = search.dialog;
    HWND stop = GetDlgItem(dialog, kStopButton);
    HWND list = GetDlgItem(dialog, kResultList);
    Sleep(2000); // the search after the start, on the missing folder, is over
    const size_t idle = WorkingSet(process.process());

    SendMessageA(GetDlgItem(dialog, kFolderEdit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[2]));
    double typed = Now();
    while (!IsWindowEnabled(stop) && Now() - typed < 10)
        Sleep(1);
    double started = Now();
    double firstEntry = -1;
    std::string status;
    const DWORD pollMs = firstEntryMode ? 1 : 50;
    while (Now() - started < 600)
    {
        if (firstEntryMode && firstEntry < 0 && SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) > 0)
            firstEntry = Now();
        status = StatusText(dialog);
        if (!IsWindowEnabled(stop) && status.find("files found") != std::string::npos)
            break;
        Sleep(pollMs);
    }
    double ended = Now();
    if (firstEntryMode)
        ended = firstEntry < 0 ? ended : firstEntry;
    if (memoryMode)
    {
        started = 0;
        ended = (double(WorkingSet(process.process())) - double(idle)) / (1024.0 * 1024.0);
    }
    if (sortMode)
    {
        started = 0;
        ended = ClickHeader(list, 2);
    }
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    if (WaitForSingleObject(process.process(), 5000) != WAIT_OBJECT_0)
        TerminateProcess(process.process(), 1);
    std::printf("%.3f %lld\n", ended - started, std::atoll(status.c_str()));
    return 0;
}
