// Keeps Wine's desktop window alive for a whole test run, so that each GUI
// test does not start (and hold ctest's output pipe with) its own desktop.
#include <windows.h>

int main()
{
    GetDesktopWindow();
    for (;;)
        Sleep(60000);
}
