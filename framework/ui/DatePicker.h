#pragma once
// A date-time picker control of a dialog, bound by the dialog's data exchange.
#include "framework/ui/Control.h"

class CDatePicker : public CControl
{
public:
    // The picker's date and time; false when there is no picker or it holds none.
    bool GetTime(SYSTEMTIME& time) const;
    // Sets a valid date and time; false when there is no picker or it refuses
    // the value (a date that does not exist).
    bool SetTime(const SYSTEMTIME& time) const;
};
