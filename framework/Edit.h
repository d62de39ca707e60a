#pragma once
// An edit control of a dialog.
#include "framework/Control.h"

class CEdit : public CControl
{
public:
    // The text however long it is.
    std::string GetWholeText() const;
};
