// Holds Wine's desktop window open while it runs: without a program that
// owns it, every GUI test would start its own desktop process, which keeps
// the test runner's output pipe open after the test has ended.
#include <windows.h>

int main()
{
    GetDesktopWindow();
    Sleep(INFINITE);
}
