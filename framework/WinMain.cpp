// The program's entry point. Built into the executable itself: the C runtime
// looks for WinMain only after the program's libraries have been searched.
#include "framework/Application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    CApplication::Instance().InitApplication();
    return 0;
}
