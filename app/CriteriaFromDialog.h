#pragma once
// What a search is asked for, read from the main dialog's controls.
#include <windows.h>

#include "framework/CheckBox.h"
#include "framework/ComboBox.h"
#include "framework/DatePicker.h"
#include "framework/Edit.h"

#include <cstdint>

// The size bound of a size field and its unit; 0 without the field.
uint64_t ReadSizeBound(const CEdit& size, const CComboBox& unit);
// True with time set from the picker, as it holds it (no time-zone
// conversion), when the check box is checked; false, with time unchanged,
// otherwise.
bool ReadDateBound(const CCheckBox& use, const CDatePicker& picker, uint64_t& time);
