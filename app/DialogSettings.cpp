// The main dialog's controls in and out of the settings file.
#include "app/SorvaneDlg.h"

#include "framework/ui/Control.h"
#include "settings/SettingsValues.h"
#include "settings/win32/SettingsFile.h"

namespace {

void LoadDate(const std::string& value, const CDatePicker& picker)
{
    // A value that does not parse leaves the picker's date as it is.
    SettingsDate date;
    if (!ParseSettingsDate(value.c_str(), date))
        return;
    SYSTEMTIME time{};
    time.wMonth = date.month;
    time.wDay = date.day;
    time.wYear = date.year;
    // The picker refuses a date that does not exist and keeps its own.
    picker.SetTime(time);
}

} // namespace

// Both LoadSettings and SaveSettings walk this table, so a control added here is loaded and saved
// alike. The array's size must match the rows: a missing row would leave a null control that both
// would dereference.
std::array<CSorvaneDlg::TextSetting, 7> CSorvaneDlg::TextSettings() const
{
    return {{
        {kDirectoryKey, &m_folder},
        {kNamePatternKey, &m_namePattern},
        {kLargerThanKey, &m_largerThan},
        {kSmallerThanKey, &m_smallerThan},
        {kLargerThanUnitsKey, &m_largerUnits},
        {kSmallerThanUnitsKey, &m_smallerUnits},
        {kSearchTextKey, &m_searchText},
    }};
}

std::array<CSorvaneDlg::OptionSetting, 2> CSorvaneDlg::OptionSettings() const
{
    return {{{kUseBeforeKey, &m_useBefore}, {kUseAfterKey, &m_useAfter}}};
}

void CSorvaneDlg::LoadSettings()
{
    // Setting a control reports a change as typing does, and SaveSettings returns at once while
    // this holds. Without it the file could be overwritten while some controls still have their
    // old contents.
    m_loading = true;
    SettingsMap values = LoadSettingsFile(m_settingsPath.c_str(), kControlTextCapacity);
    // Texts are set as if typed: the edits report the change.
    for (const TextSetting& text : TextSettings())
        text.control->SetText(values[text.key].c_str());
    for (const OptionSetting& option : OptionSettings())
    {
        switch (ParseOptionValue(values[option.key].c_str()))
        {
        case OptionValue::True:
            option.checkBox->SetChecked(true);
            break;
        case OptionValue::False:
            option.checkBox->SetChecked(false);
            break;
        // A value that is neither true nor false keeps the check box's present state.
        case OptionValue::Other:
            break;
        }
    }
    LoadDate(values[kBeforeKey], m_beforePicker);
    LoadDate(values[kAfterKey], m_afterPicker);
    // Runs after the stored texts are set, so a unit that is still blank becomes MB; a combo box
    // without a window is passed over.
    for (const CComboBox* units : {&m_largerUnits, &m_smallerUnits})
        if (units->GetSafeHwnd() && IsBlankUnit(units->GetText().c_str()))
            units->SetText("MB");
    m_loading = false;
}

void CSorvaneDlg::SaveSettings()
{
    if (m_loading)
        return;
    SettingsMap values;
    for (const TextSetting& text : TextSettings())
        values[text.key] = text.control->GetText();
    for (const OptionSetting& option : OptionSettings())
        values[option.key] = option.checkBox->IsChecked() ? "TRUE" : "FALSE";
    // The dates are saved whether or not their check boxes are checked, so a date that is switched
    // off is still there next time.
    values[kBeforeKey] = m_beforePicker.GetText();
    values[kAfterKey] = m_afterPicker.GetText();
    SaveSettingsFile(m_settingsPath.c_str(), values);
}
