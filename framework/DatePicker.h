#pragma once
// A date-time picker control of a dialog, bound by the dialog's data exchange.
#include <windows.h>

class CDatePicker
{
public:
    void Attach(HWND window) { m_window = window; }
    HWND GetSafeHwnd() const { return m_window; }

    // The picker's date and time; false when there is no picker or it holds none.
    bool GetTime(SYSTEMTIME& time) const;
    // Sets a valid date and time; false when there is no picker or it refuses
    // the value (a date that does not exist).
    bool SetTime(const SYSTEMTIME& time);

private:
    HWND m_window = nullptr;
};
