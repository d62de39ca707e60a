/*
 * Reads an edit's text in full, without the cap of CControl::GetText.
 */
#include "framework/ui/Edit.h"

std::string CEdit::GetWholeText() const
{
    if (!m_window)
        return "";
    std::string text(static_cast<size_t>(GetWindowTextLengthA(m_window)) + 1, '\0');
    GetWindowTextA(m_window, text.data(), static_cast<int>(text.size()));
    // The length reported beforehand may exceed what is copied, so the first NUL marks the end.
    text.resize(text.find('\0'));
    return text;
}
