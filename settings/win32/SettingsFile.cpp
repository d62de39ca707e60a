#include "settings/win32/SettingsFile.h"

#include "framework/AnsiText.h"
#include "res/resource.h"
#include "settings/win32/SettingsEncoding.h"
#include "settings/win32/SettingsPath.h"
#include "settings/SettingsValues.h"

namespace {

constexpr const char* kSection = "CSorvaneDlg";
// Values and control texts are read with this limit: 1022 characters.
constexpr int kTextBufferSize = 1023;
// A value is read whole up to this size and then shortened between
// characters: the profile call's own cut may fall inside one.
constexpr int kWholeValueSize = 4 * kTextBufferSize;

struct KeyControl
{
    const char* key;
    int id;
};

// In the order in which a new file lists them.
const KeyControl kTextKeys[] = {
    {"Directory", IDC_FOLDER},
    {"Filter", IDC_NAME_FILTER},
    {"LargerThan", IDC_LARGER_THAN},
    {"SmallerThan", IDC_SMALLER_THAN},
    {"LargerThanUnits", IDC_LARGER_UNITS},
    {"SmallerThanUnits", IDC_SMALLER_UNITS},
    {"SearchText", IDC_SEARCH_TEXT},
};
// "RecursiveSearch" belongs to no control: it loads to nothing and saves "FALSE".
const KeyControl kOptionKeys[] = {
    {"RecursiveSearch", IDC_RECURSIVE},
    {"UseBefore", IDC_USE_BEFORE},
    {"UseAfter", IDC_USE_AFTER},
};
const int kUnitControls[] = {IDC_LARGER_UNITS, IDC_SMALLER_UNITS};

void ReadValue(const char* key, char* buffer, int size)
{
    char whole[kWholeValueSize] = "";
    GetPrivateProfileStringA(kSection, key, "", whole, kWholeValueSize, g_pszSettingsPath);
    CopyWholeCharacters(whole, buffer, size);
}

void WriteValue(const char* key, const char* value)
{
    WritePrivateProfileStringA(kSection, key, value, g_pszSettingsPath);
}

void LoadDate(const char* key, CDatePicker& picker)
{
    char value[kTextBufferSize];
    ReadValue(key, value, kTextBufferSize);
    SettingsDate date;
    if (!ParseSettingsDate(value, date))
        return;
    SYSTEMTIME time{};
    time.wMonth = date.month;
    time.wDay = date.day;
    time.wYear = date.year;
    // The picker refuses a date that does not exist and keeps its own.
    picker.SetTime(time);
}

// The control's text with the 1023-character limit; empty without the control.
void WriteControlText(const char* key, HWND control)
{
    char text[kTextBufferSize];
    ReadWindowText(control, text, kTextBufferSize);
    WriteValue(key, text);
}

} // namespace

void LoadSettingsIntoDialog(HWND dialog, CDatePicker& before, CDatePicker& after)
{
    ConvertLegacySettingsFile(g_pszSettingsPath);
    for (const KeyControl& text : kTextKeys)
    {
        char value[kTextBufferSize];
        ReadValue(text.key, value, kTextBufferSize);
        if (HWND control = GetDlgItem(dialog, text.id))
            SetWindowTextA(control, value);
    }
    for (const KeyControl& option : kOptionKeys)
    {
        char value[kOptionBufferSize];
        ReadValue(option.key, value, kOptionBufferSize);
        switch (ParseOptionValue(value))
        {
        case OptionValue::True:
            CheckDlgButton(dialog, option.id, BST_CHECKED);
            break;
        case OptionValue::False:
            CheckDlgButton(dialog, option.id, BST_UNCHECKED);
            break;
        case OptionValue::Other:
            break;
        }
    }
    LoadDate("Before", before);
    LoadDate("After", after);
    for (const int id : kUnitControls)
    {
        char unit[kTextBufferSize];
        HWND control = GetDlgItem(dialog, id);
        if (!control)
            continue;
        ReadWindowText(control, unit, kTextBufferSize);
        if (IsBlankUnit(unit))
            SetWindowTextA(control, "MB");
    }
}

void SaveSettingsFromDialog(HWND dialog, const CDatePicker& before, const CDatePicker& after)
{
    for (const KeyControl& text : kTextKeys)
        WriteControlText(text.key, GetDlgItem(dialog, text.id));
    for (const KeyControl& option : kOptionKeys)
        WriteValue(option.key, IsDlgButtonChecked(dialog, option.id) == BST_CHECKED ? "TRUE" : "FALSE");
    WriteControlText("Before", before.GetSafeHwnd());
    WriteControlText("After", after.GetSafeHwnd());
}
