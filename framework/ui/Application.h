#pragma once
// The application object: one per process, constructed before start-up (as a
// static object of the program) and found by WinMain through Instance().
#include <windows.h>

#include "framework/ui/DialogBase.h"

class CApplication
{
public:
    CApplication();
    virtual ~CApplication();
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    // The one application object of the program.
    static CApplication& Instance();

    // The main window while the main dialog runs; null without an
    // application object or outside that time. It owns the program's
    // message boxes.
    static HWND MainWindow();

    // Start-up, called once by WinMain. A dialog application runs its dialog
    // here and returns false: the process then ends, as there is no message
    // loop of the application's own.
    virtual bool InitApplication() = 0;

protected:
    // Asks the base initialisation to register the process with the
    // restart manager for restart.
    void EnableRestartManagerRestart() { m_registerForRestart = true; }

    // The base initialisation that InitApplication runs first.
    void InitApplicationBase();

    // Runs dialog modally as the application's main window.
    INT_PTR RunMainDialog(CDialogBase& dialog);

private:
    bool m_registerForRestart = false;
    CDialogBase* m_mainDialog = nullptr;
};
