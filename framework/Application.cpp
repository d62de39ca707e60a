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
    return *s_pApplication;
}

HWND CApplication::MainWindow()
{
    return s_pApplication && s_pApplication->m_pMainWnd ? s_pApplication->m_pMainWnd->GetSafeHwnd() : nullptr;
}

INT_PTR CApplication::RunMainDialog(CDialogBase& dialog)
{
    m_pMainWnd = &dialog;
    const INT_PTR result = dialog.DoModal();
    m_pMainWnd = nullptr;
    return result;
}

void CApplication::InitApplicationBase()
{
    // No command line to restart with: the program takes none.
    if (m_dwRestartFlags & kRestartSupportRestart)
        RegisterApplicationRestart(nullptr, 0);
}
