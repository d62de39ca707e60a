// The program's entry point. Built into the executable itself: the C runtime
// looks for WinMain only after the program's libraries have been searched.
#include <new>

#include "framework/ui/AppMessageBox.h"
#include "framework/ui/Application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // The last boundary (README, Conventions): the dialog's own catches what
    // its handlers throw, this what the start and the end throw.
    try
    {
        CApplication::Instance().InitApplication();
        return 0;
    }
    catch (const std::bad_alloc&)
    {
        AppMessageBox(CApplication::MainWindow(), "Not enough memory to go on.");
    }
    catch (...)
    {
        AppMessageBox(CApplication::MainWindow(), "The program could not go on.");
    }
    return 1;
}
