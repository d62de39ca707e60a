#include "framework/ui/AppMessageBox.h"

#include <cstring>
#include <new>

#include "framework/ui/Application.h"

const char* AppName()
{
    static char s_name[MAX_PATH] = "";
    if (s_name[0] == '\0')
    {
        char path[MAX_PATH] = "";
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        const char* base = path;
        for (const char* p = path; *p; ++p)
            if (*p == '\\' || *p == '/')
                base = p + 1;
        lstrcpynA(s_name, base, MAX_PATH);
        if (char* dot = std::strrchr(s_name, '.'))
            *dot = '\0';
    }
    return s_name;
}

int AppMessageBox(const char* text, UINT type)
{
    UINT buttons = type & MB_TYPEMASK;
    if ((type & MB_ICONMASK) == 0)
        type |= (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    // Owned by the main window even when another program is in front: the
    // box stays above the dialog, which is disabled until it is answered.
    return MessageBoxA(CApplication::MainWindow(), text, AppName(), type);
}

void TellOfUnfinishedAction() noexcept
{
    try
    {
        throw;
    }
    catch (const std::bad_alloc&)
    {
        AppMessageBox("Not enough memory to complete the action.");
    }
    catch (...)
    {
        AppMessageBox("The action could not be completed.");
    }
}
