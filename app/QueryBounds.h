#pragma once
// The size and date bounds of the search query, read from the main dialog's
// controls.
#include <windows.h>

#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DatePicker.h"
#include "framework/ui/Edit.h"

#include <cstdint>
#include <optional>

// The size bound of a size field and its unit; 0 without the field.
uint64_t ReadSizeBound(const CEdit& size, const CComboBox& unit);
// The picker's date as it holds it (no time-zone conversion), as a FILETIME
// count, when the check box is checked; nothing otherwise.
std::optional<uint64_t> ReadDateBound(const CCheckBox& use, const CDatePicker& picker);
