#pragma once
// A progress bar of a dialog: how much of a known amount of work is done.
#include "framework/ui/Control.h"

#include <commctrl.h>

#include <climits>
#include <cstddef>

class CProgressBar : public CControl
{
public:
    // Fills the bar to done of total (both at most INT_MAX).
    void SetProgress(size_t done, size_t total) const
    {
        if (!m_window)
            return;
        SendMessageA(m_window, PBM_SETRANGE32, 0, static_cast<LPARAM>(total < INT_MAX ? total : INT_MAX));
        SendMessageA(m_window, PBM_SETPOS, static_cast<WPARAM>(done < INT_MAX ? done : INT_MAX), 0);
    }
};
