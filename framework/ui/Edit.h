#pragma once
// An edit control of a dialog.
#include "framework/ui/Control.h"

class CEdit : public CControl
{
public:
    // The text however long it is.
    std::string GetWholeText() const;
};
