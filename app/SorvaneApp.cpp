/*
 * Sets up the process, then runs the main dialog from within InitApplication.
 */
#include "app/SorvaneApp.h"

#include <commctrl.h>

#include "app/SorvaneDlg.h"

CSorvaneApp g_app;

CSorvaneApp::CSorvaneApp()
{
    EnableRestartManagerRestart();
}

bool CSorvaneApp::InitApplication()
{
    // The common controls' window classes must be registered before a dialog that uses them is
    // created.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    InitApplicationBase();
    CSorvaneDlg dialog;
    RunMainDialog(dialog);
    return false;
}
