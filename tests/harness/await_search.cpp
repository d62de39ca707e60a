// Waits until Sorvane's main dialog has run a search that began after this
// program first saw the dialog, and prints the status line and the number of
// listed entries; scripts/run.sh takes its screenshot at that moment. Exit
// code 0 once seen, 1 when no dialog or no search ended within the limit.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "res/resource.h"

namespace
{

constexpr int kStatusLine = IDC_STATUS;
constexpr int kResultList = IDC_RESULTS;
constexpr int kStopButton = IDC_STOP;
constexpr DWORD kLimitMs = 120000;
// Every search clears the status line when it starts and nothing else writes
// this there: while it stays, no search has started since.
const char kMark[] = "<status line marked by await_search>";

BOOL CALLBACK FindDialog(HWND window, LPARAM found)
{
    char className[16] = "";
    char caption[16] = "";
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, caption, sizeof caption);
    if (std::strcmp(className, "#32770") != 0 || std::strcmp(caption, "Sorvane") != 0 || !IsWindowVisible(window) ||
        !GetDlgItem(window, kStatusLine))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

bool Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR& result)
{
    return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, 5000, &result) != 0;
}

} // namespace

int main()
{
    const ULONGLONG start = GetTickCount64();
    HWND dialog = nullptr;
    while (!dialog && GetTickCount64() - start < kLimitMs)
    {
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&dialog));
        if (!dialog)
            Sleep(25);
    }
    DWORD_PTR result = 0;
    HWND status = GetDlgItem(dialog, kStatusLine);
    if (!dialog || !Send(status, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kMark), result))
        return 1;
    char text[260] = "";
    bool endSeen = false;
    while (GetTickCount64() - start < kLimitMs)
    {
        Sleep(25);
        if (!IsWindow(dialog) || !Send(status, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), result))
            return 1;
        DWORD_PTR entries = 0;
        Send(GetDlgItem(dialog, kResultList), LVM_GETITEMCOUNT, 0, 0, entries);
        // A search that starts clears the status line a moment before it
        // enables Stop, and the dialog may answer in between; an ended one
        // shows its count whenever it listed anything. The end is taken once
        // it is seen twice in a row.
        const bool ended = std::strcmp(text, kMark) != 0 && !IsWindowEnabled(GetDlgItem(dialog, kStopButton)) &&
                           (text[0] != '\0' || entries == 0);
        const bool confirmed = ended && endSeen;
        endSeen = ended;
        if (confirmed)
        {
            // The list paints its last entries only once its thread is idle:
            // the picture is taken after that.
            RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            Send(dialog, WM_NULL, 0, 0, result);
            std::printf("status \"%s\", %d entries listed\n", text, static_cast<int>(entries));
            return 0;
        }
    }
    return 1;
}
