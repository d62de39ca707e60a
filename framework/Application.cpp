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

void CApplication::InitApplicationBase()
{
    // No command line to restart with: the program takes none.
    if (m_dwRestartFlags & kRestartSupportRestart)
        RegisterApplicationRestart(nullptr, 0);
}
