/*
 * Keeps the one application object reachable through a static pointer, set on construction and
 * cleared on destruction, and runs the main dialog modally.
 */
#include "framework/Application.h"

namespace {
CApplication* s_pApplication = nullptr;
}

CApplication::CApplication()
{
    s_pApplication = this;
}

CApplication::~CApplication()
{
    s_pApplication = nullptr;
}

CApplication& CApplication::Instance()
{
    // Valid only while an application object exists; MainWindow checks for that, this does not.
    return *s_pApplication;
}

HWND CApplication::MainWindow()
{
    return s_pApplication && s_pApplication->m_mainDialog ? s_pApplication->m_mainDialog->GetSafeHwnd() : nullptr;
}

INT_PTR CApplication::RunMainDialog(CDialogBase& dialog)
{
    m_mainDialog = &dialog;
    const INT_PTR result = dialog.DoModal();
    // The dialog is the caller's, so the pointer must not outlast the modal run.
    m_mainDialog = nullptr;
    return result;
}

void CApplication::InitApplicationBase()
{
    // No command line to restart with: the program takes none.
    if (m_restartFlags & kRestartSupportRestart)
        RegisterApplicationRestart(nullptr, 0);
}
