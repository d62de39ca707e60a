// Times a whole search as the user sees it: from the moment the search starts
// (Stop becomes enabled) to "N files found" in the status line, in the real
// Sorvane.exe.
//   search_bench SORVANE_EXE FOLDER PATTERN [--first-entry | --exclude EXCLUSIONS | --memory | --sort-size |
//                                            --save-csv OUTPUT]
// Prints "<seconds> <files>"; with --first-entry the seconds are those to the
// first entry in the list (polling the list slows the dialog a little, so
// only this mode does it); with --memory, in place of the seconds, the
// megabytes that the program's working set grew by from before the search
// to its end; with --sort-size, the seconds that a click on the Size header
// takes once the search has ended (the sort of every listed file); with
// --save-csv, the seconds from the file name confirmed in the Save As dialog
// (after Ctrl+S in the list, once the search has ended) to the end of the
// save, when Stop is disabled again. The whole search is polled every 50 ms: every
// millisecond, the polling alone slows the dialog under Wine by 20-40 %.
#include <windows.h>

#include <commctrl.h>
#include <dlgs.h>
#include <psapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "driver/InputEvents.h"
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
    // The program's main dialog, when looking for another one.
    HWND except = nullptr;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<DialogSearch*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    if (processId == search->processId && std::strcmp(className, "#32770") == 0 && IsWindowVisible(window) &&
        window != search->except)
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

HWND WaitForOtherDialog(DWORD processId, HWND dialog, int timeoutMs)
{
    DialogSearch search{processId, nullptr, dialog};
    for (int waited = 0;; waited += 50, Sleep(50))
    {
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
        if (search.dialog || waited >= timeoutMs)
            return search.dialog;
    }
}

HWND FocusOf(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

// Ctrl+S in the result list as the user gives it, through the input queue:
// the dialog reads Ctrl from the keyboard's state, which posted messages do
// not change. A click on the first row gives the list the focus.
bool PressSaveKeys(HWND dialog, HWND list)
{
    SetForegroundWindow(dialog);
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    RECT listRect{}, headerRect{};
    GetWindowRect(list, &listRect);
    GetWindowRect(header, &headerRect);
    const POINT row{listRect.left + 20, headerRect.bottom + 6};
    INPUT click[] = {
        MouseInput(row, MOUSEEVENTF_MOVE), MouseInput(row, MOUSEEVENTF_LEFTDOWN), MouseInput(row, MOUSEEVENTF_LEFTUP)};
    SendInput(3, click, sizeof(INPUT));
    for (int waited = 0; FocusOf(dialog) != list; waited += 50, Sleep(50))
    {
        if (waited >= 5000)
            return false;
    }
    INPUT keys[] = {KeyInput(VK_CONTROL, 0),
                    KeyInput('S', 0),
                    KeyInput('S', KEYEVENTF_KEYUP),
                    KeyInput(VK_CONTROL, KEYEVENTF_KEYUP)};
    return SendInput(4, keys, sizeof(INPUT)) == 4;
}

// Saves the listed results as CSV into output and returns the seconds from
// the file name confirmed to the end of the save, or a negative number when
// the save did not run to its end. The program's own signals tell the end:
// Stop, enabled from Ctrl+S on, is disabled again once the file is complete.
double SaveResults(DWORD processId, HWND dialog, HWND list, const char* output)
{
    // An existing file would bring a question to overwrite it.
    DeleteFileA(output);
    if (!PressSaveKeys(dialog, list))
        return -1;
    HWND saveAs = WaitForOtherDialog(processId, dialog, 10000);
    if (!saveAs)
        return -1;
    // The Save As dialog of GetSaveFileNameW takes the name in its combo
    // box's edit; the newer one in an edit of its own.
    HWND name = GetDlgItem(saveAs, cmb13);
    if (HWND edit = FindWindowExA(name, nullptr, "Edit", nullptr))
        name = edit;
    if (!name)
        name = GetDlgItem(saveAs, edt1);
    HWND stop = GetDlgItem(dialog, kStopButton);
    if (!name || !IsWindowEnabled(stop))
        return -1;
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(output));
    const double confirmed = Now();
    PostMessageA(GetDlgItem(saveAs, IDOK), BM_CLICK, 0, 0);
    // A window besides the dialog, once a second has passed, is a question
    // or a message: the Save As dialog that did not take the name, or the
    // message box of a write that failed. Looked for once a second only, to
    // disturb the program little.
    for (int polls = 1; IsWindowEnabled(stop); ++polls, Sleep(50))
    {
        if (polls % 20 == 0 && WaitForOtherDialog(processId, dialog, 0))
            return -1;
    }
    const double ended = Now();
    // A stopped save puts its own status.
    if (StatusText(dialog).find("files found") == std::string::npos || WaitForOtherDialog(processId, dialog, 0))
        return -1;
    return ended - confirmed;
}

} // namespace

int main(int argc, char** argv)
{
    const bool firstEntryMode = argc == 5 && std::strcmp(argv[4], "--first-entry") == 0;
    const bool memoryMode = argc == 5 && std::strcmp(argv[4], "--memory") == 0;
    const bool sortMode = argc == 5 && std::strcmp(argv[4], "--sort-size") == 0;
    const char* exclude = argc == 6 && std::strcmp(argv[4], "--exclude") == 0 ? argv[5] : "";
    const char* saveOutput = argc == 6 && std::strcmp(argv[4], "--save-csv") == 0 ? argv[5] : nullptr;
    if (argc != 4 && !firstEntryMode && !memoryMode && !sortMode && !*exclude && !saveOutput)
    {
        std::fprintf(stderr,
                     "usage: search_bench SORVANE_EXE FOLDER PATTERN [--first-entry | --exclude EXCLUSIONS | "
                     "--memory | --sort-size | --save-csv OUTPUT]\n");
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
    if (saveOutput)
    {
        started = 0;
        ended = SaveResults(process.processId(), dialog, list, saveOutput);
        if (ended < 0)
        {
            TerminateProcess(process.process(), 1);
            std::fprintf(stderr, "search_bench: the results were not saved\n");
            return 1;
        }
    }
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    if (WaitForSingleObject(process.process(), 5000) != WAIT_OBJECT_0)
        TerminateProcess(process.process(), 1);
    std::printf("%.3f %lld\n", ended - started, std::atoll(status.c_str()));
    return 0;
}
