/*
 * Exchanges date and time with a picker by message; GDT_VALID tells a real date from an empty
 * picker.
 */
#include "framework/DatePicker.h"

#include <commctrl.h>

bool CDatePicker::GetTime(SYSTEMTIME& time) const
{
    return m_hWnd && SendMessageA(m_hWnd, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) == GDT_VALID;
}

bool CDatePicker::SetTime(const SYSTEMTIME& time)
{
    return m_hWnd && SendMessageA(m_hWnd, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time)) != 0;
}
