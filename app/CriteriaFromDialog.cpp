/*
 * Turns the dialog's size and date controls into plain numbers for the search.
 */
#include "app/CriteriaFromDialog.h"

#include "framework/FileTimeTicks.h"
#include "search/SizeBound.h"

uint64_t ReadSizeBound(const CEdit& size, const CComboBox& unit)
{
    // A dialog without this field has no window behind size, so neither control is read.
    if (!size.GetSafeHwnd())
        return 0;
    return SizeBound(size.GetText().c_str(), unit.GetText().c_str());
}

bool ReadDateBound(const CCheckBox& use, const CDatePicker& picker, uint64_t& time)
{
    if (!use.IsChecked())
        return false;
    // The picker's SYSTEMTIME goes through FILETIME to become one comparable number.
    SYSTEMTIME pickerTime{};
    picker.GetTime(pickerTime);
    FILETIME fileTime{};
    SystemTimeToFileTime(&pickerTime, &fileTime);
    time = FileTimeToTicks(fileTime);
    return true;
}
