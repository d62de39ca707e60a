/*
 * Reads and sets a check box by window messages; without a window it reads as unchecked and
 * setting does nothing.
 */
#pragma once
// A check box of a dialog.
#include "framework/ui/Control.h"

class CCheckBox : public CControl
{
public:
    bool IsChecked() const { return m_window && SendMessageA(m_window, BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void SetChecked(bool checked) const
    {
        if (m_window)
            SendMessageA(m_window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
};
