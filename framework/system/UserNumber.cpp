/*
 * Formats a number by passing its plain decimal digits to GetNumberFormatW with separators and
 * grouping read from the user's locale. The plain digits are kept as the result for when
 * formatting or narrowing fails.
 */
#include "framework/system/UserNumber.h"

#include <windows.h>

#include "framework/system/AnsiText.h"

namespace
{

// The locale's grouping ("3;0", "3;2;0", "3") as NUMBERFMT takes it (3, 32,
// 30): a list that does not end in 0 means no further groups.
UINT ParseGrouping(const wchar_t* grouping)
{
    std::wstring digits;
    for (const wchar_t* at = grouping; *at; ++at)
    {
        if (*at >= L'0' && *at <= L'9')
            digits += *at;
    }
    // "3;2;0" is 320 by now and drops its 0 to give 32; "3" gains one to give 30.
    if (!digits.empty() && digits.back() == L'0')
        digits.pop_back();
    else
        digits += L'0';
    UINT value = 0;
    for (const wchar_t digit : digits)
        value = value * 10 + static_cast<UINT>(digit - L'0');
    return value;
}

} // namespace

std::string UserNumber(uint64_t value)
{
    const std::string digits = std::to_string(value);
    // These presets remain in force where GetLocaleInfoW fails.
    wchar_t decimal[8] = L".";
    wchar_t thousand[8] = L",";
    wchar_t grouping[16] = L"3;0";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8);
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousand, 8);
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SGROUPING, grouping, 16);
    NUMBERFMTW format{};
    format.NumDigits = 0;
    // Or 0 would come out as an empty text.
    format.LeadingZero = 1;
    format.Grouping = ParseGrouping(grouping);
    format.lpDecimalSep = decimal;
    format.lpThousandSep = thousand;
    const std::wstring wideDigits(digits.begin(), digits.end());
    wchar_t grouped[64];
    const int length = GetNumberFormatW(LOCALE_USER_DEFAULT, 0, wideDigits.c_str(), &format, grouped, 64);
    char narrow[3 * 64];
    // The length counts the NUL, so 1 would be an empty text and 0 is a failure. At most 63 units
    // of three bytes plus a NUL make 190 bytes, which narrow can hold.
    const int bytes = length > 1 ? WideToAnsiExactly(grouped, length - 1, narrow, sizeof narrow) : -1;
    return bytes < 0 ? digits : std::string(narrow, static_cast<size_t>(bytes));
}
