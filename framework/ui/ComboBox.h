#pragma once
// A combo box of a dialog.
#include "framework/ui/Control.h"

class CComboBox : public CControl
{
public:
    void AddString(const char* text) const
    {
        if (m_window)
            SendMessageA(m_window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
};
