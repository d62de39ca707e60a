#pragma once
// The About box, opened from the system menu.
#include "framework/ui/DialogBase.h"
#include "res/resource.h"

class CAboutDlg : public CDialogBase
{
public:
    CAboutDlg() : CDialogBase(IDD_ABOUTBOX) {}
};
