#include "app/CriteriaFromDialog.h"

#include <string>

#include "framework/AnsiText.h"
#include "res/resource.h"
#include "search/SizeBound.h"

namespace {

// Size texts are read with this limit: 1022 characters.
constexpr int kTextBufferSize = 1023;

uint64_t ReadSizeBound(HWND dialog, int sizeId, int unitId)
{
    HWND sizeField = GetDlgItem(dialog, sizeId);
    if (!sizeField)
        return 0;
    char size[kTextBufferSize];
    char unit[kTextBufferSize];
    ReadWindowText(sizeField, size, kTextBufferSize);
    ReadWindowText(GetDlgItem(dialog, unitId), unit, kTextBufferSize);
    return SizeBound(size, unit);
}

// True with time set from the picker, as it holds it (no time-zone
// conversion), when the check box is checked.
bool ReadDateBound(HWND dialog, int checkId, const CDatePicker& picker, uint64_t& time)
{
    if (!GetDlgItem(dialog, checkId) || IsDlgButtonChecked(dialog, checkId) != BST_CHECKED)
        return false;
    SYSTEMTIME pickerTime{};
    picker.GetTime(pickerTime);
    FILETIME fileTime{};
    SystemTimeToFileTime(&pickerTime, &fileTime);
    time = (uint64_t{fileTime.dwHighDateTime} << 32) | fileTime.dwLowDateTime;
    return true;
}

} // namespace

void ReadSearchCriteria(HWND dialog, const CDatePicker& before, const CDatePicker& after,
                        SearchCriteria& criteria)
{
    criteria.smallerThan = ReadSizeBound(dialog, IDC_SMALLER_THAN, IDC_SMALLER_UNITS);
    criteria.largerThan = ReadSizeBound(dialog, IDC_LARGER_THAN, IDC_LARGER_UNITS);
    criteria.useBefore = ReadDateBound(dialog, IDC_USE_BEFORE, before, criteria.beforeTime);
    criteria.useAfter = ReadDateBound(dialog, IDC_USE_AFTER, after, criteria.afterTime);
}

CTextBuffer ReadWholeText(HWND control)
{
    if (!control)
        return CTextBuffer("");
    std::string text(static_cast<size_t>(GetWindowTextLengthA(control)) + 1, '\0');
    GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    return CTextBuffer(text.c_str());
}
