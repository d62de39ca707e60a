/*
 * Keeps one global pointer to the application object, set by its constructor and cleared by its
 * destructor, through which the static functions reach it.
 */
#include "framework/ui/Application.h"

namespace
{
CApplication* s_application = nullptr;
}

CApplication::CApplication()
{
    s_application = this;
}

CApplication::~CApplication()
{
    s_application = nullptr;
}

CApplication& CApplication::Instance()
{
    // Not checked for null: the object must already exist, whereas MainWindow also copes without
    // one.
    return *s_application;
}

HWND CApplication::MainWindow()
{
    return s_application && s_application->m_mainDialog ? s_application->m_mainDialog->GetSafeHwnd() : nullptr;
}

INT_PTR CApplication::RunMainDialog(CDialogBase& dialog)
{
    m_mainDialog = &dialog;
    const INT_PTR result = dialog.DoModal();
    m_mainDialog = nullptr;
    return result;
}

void CApplication::InitApplicationBase()
{
    // No command line to restart with: the program takes none.
    if (m_registerForRestart)
        RegisterApplicationRestart(nullptr, 0);
}
