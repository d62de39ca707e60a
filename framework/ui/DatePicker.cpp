/*
 * Reads and sets the picker through its window messages; only a GDT_VALID answer means that time
 * was filled in.
 */
#include "framework/ui/DatePicker.h"

#include <commctrl.h>

bool CDatePicker::GetTime(SYSTEMTIME& time) const
{
    return m_window && SendMessageA(m_window, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) == GDT_VALID;
}

bool CDatePicker::SetTime(const SYSTEMTIME& time) const
{
    return m_window && SendMessageA(m_window, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time)) != 0;
}
