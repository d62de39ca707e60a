/*
 * Turns the dialog's size and date controls into the numbers a query compares with.
 */
#include "app/QueryBounds.h"

#include "framework/system/FileTimeTicks.h"
#include "search/SizeBound.h"

uint64_t ReadSizeBound(const CEdit& size, const CComboBox& unit)
{
    if (!size.GetSafeHwnd())
        return 0;
    return SizeBound(size.GetText().c_str(), unit.GetText().c_str());
}

std::optional<uint64_t> ReadDateBound(const CCheckBox& use, const CDatePicker& picker)
{
    // An empty optional keeps an unused bound apart from every possible time, 0 included.
    if (!use.IsChecked())
        return std::nullopt;
    // The picker's SYSTEMTIME goes through FILETIME to become a single count.
    SYSTEMTIME pickerTime{};
    picker.GetTime(pickerTime);
    FILETIME fileTime{};
    SystemTimeToFileTime(&pickerTime, &fileTime);
    return FileTimeToTicks(fileTime);
}
