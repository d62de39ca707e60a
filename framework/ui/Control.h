#pragma once
// A control of a dialog, attached once by the dialog's data exchange. Every
// call on a control that is not there does nothing and reads as empty.
#include <windows.h>

#include <string>

// Control texts are read into this many bytes with the NUL, so 1022 are seen.
constexpr int kControlTextCapacity = 1023;

class CControl
{
public:
    void Attach(HWND window) { m_window = window; }
    HWND GetSafeHwnd() const { return m_window; }

    void Enable(bool enable) const;
    void Show(bool show) const;
    // The text, cut between whole characters to kControlTextCapacity - 1 bytes.
    std::string GetText() const;
    // Set as if typed: an edit reports the change.
    void SetText(const char* text) const;

protected:
    HWND m_window = nullptr;
};
