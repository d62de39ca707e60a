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
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    InitApplicationBase();
    // Shell manager, visual manager, control hosting and the registry key name
    // carry no behaviour of this program and have no stand-ins.
    CSorvaneDlg dialog;
    RunMainDialog(dialog);
    return false;
}
