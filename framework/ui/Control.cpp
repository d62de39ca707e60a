/*
 * Puts a dialog control's calls through to the window that Attach stored, using the platform's own
 * window functions.
 */
#include "framework/ui/Control.h"

#include "framework/system/AnsiText.h"

void CControl::Enable(bool enable) const
{
    if (m_window)
        EnableWindow(m_window, enable);
}

void CControl::Show(bool show) const
{
    // SW_SHOWNA shows the control without activating it.
    if (m_window)
        ShowWindow(m_window, show ? SW_SHOWNA : SW_HIDE);
}

std::string CControl::GetText() const
{
    if (!m_window)
        return std::string();
    // Read whole, then cut: the system's own cut may fall inside a character.
    std::string text(static_cast<size_t>(GetWindowTextLengthA(m_window)) + 1, '\0');
    // The size passed counts the NUL, hence the extra byte in the buffer.
    GetWindowTextA(m_window, text.data(), static_cast<int>(text.size()));
    char cut[kControlTextCapacity];
    CopyWholeCharacters(text.c_str(), cut, kControlTextCapacity);
    return cut;
}

void CControl::SetText(const char* text) const
{
    if (m_window)
        SetWindowTextA(m_window, text);
}
