/*
 * Reads and changes a control's text and enabled state through its window handle; without a
 * window, the changes are skipped.
 */
#include "framework/Control.h"

#include "framework/AnsiText.h"

void CControl::Enable(bool enable) const
{
    if (m_window)
        EnableWindow(m_window, enable);
}

std::string CControl::GetText() const
{
    char text[kControlTextCapacity];
    ReadWindowText(m_window, text, kControlTextCapacity);
    return text;
}

void CControl::SetText(const char* text) const
{
    if (m_window)
        SetWindowTextA(m_window, text);
}
