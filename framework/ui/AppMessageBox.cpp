/*
 * Shows message boxes captioned with the executable's name, picking an icon when the caller gave
 * none.
 */
#include "framework/ui/AppMessageBox.h"

#include <cstring>
#include <new>

const char* AppName()
{
    // Filled on the first call and then reused, so the returned pointer stays valid afterwards.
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
        // Only the last dot cuts the name: "tool.v2.exe" becomes "tool.v2".
        if (char* dot = std::strrchr(s_name, '.'))
            *dot = '\0';
    }
    return s_name;
}

int AppMessageBox(HWND owner, const char* text, UINT type)
{
    UINT buttons = type & MB_TYPEMASK;
    if ((type & MB_ICONMASK) == 0)
        type |= (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    // Owned even when another program is in front: the box stays above its
    // owner, which is disabled until it is answered.
    return MessageBoxA(owner, text, AppName(), type);
}

void TellOfUnfinishedAction(HWND owner) noexcept
{
    try
    {
        // Rethrows the exception being handled so that the catch clauses can sort it by type. With
        // none being handled, this would end the process through std::terminate.
        throw;
    }
    catch (const std::bad_alloc&)
    {
        AppMessageBox(owner, "Not enough memory to complete the action.");
    }
    catch (...)
    {
        AppMessageBox(owner, "The action could not be completed.");
    }
}
