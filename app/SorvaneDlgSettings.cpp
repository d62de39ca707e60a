// The main dialog's controls in and out of the settings file.
#include "app/SorvaneDlg.h"

#include "search/SizeBound.h"
#include "settings/SettingsValues.h"
#include "settings/win32/SettingsFile.h"
#include "text/TextBuffer.h"

namespace {

void LoadSetting(const CEdit& edit, const std::string& value)
{
    // Set as if typed: the edit reports the change.
    edit.SetText(value.c_str());
}

void LoadSetting(const CComboBox& units, const std::string& value)
{
    units.SetText(value.c_str());
    if (units.GetSafeHwnd() && IsBlank(units.GetText().c_str()))
        units.SetText(kDefaultSizeUnit);
}

void LoadSetting(const CCheckBox& option, const std::string& value)
{
    switch (ParseOptionValue(value.c_str()))
    {
    case OptionValue::True:
        option.SetChecked(true);
        break;
    case OptionValue::False:
        option.SetChecked(false);
        break;
    case OptionValue::Other:
        break;
    }
}

void LoadSetting(const CDatePicker& picker, const std::string& value)
{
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

void LoadSetting(const CControl&, const std::string&) {}

std::string StoredValue(const CCheckBox& option)
{
    return option.IsChecked() ? "TRUE" : "FALSE";
}

// Texts and the pickers' dates as they show them.
std::string StoredValue(const CControl& control)
{
    return control.GetText();
}

} // namespace

void CSorvaneDlg::LoadSettings()
{
    m_loading = true;
    SettingsMap values = LoadSettingsFile(m_settingsPath.c_str());
    for (const SorvaneDlgControl& row : Controls())
    {
        if (row.settingsKey)
            std::visit([&](auto member) { LoadSetting(this->*member, values[row.settingsKey]); }, row.member);
    }
    m_loading = false;
}

void CSorvaneDlg::SaveSettings()
{
    if (m_loading)
        return;
    SettingsMap values;
    for (const SorvaneDlgControl& row : Controls())
    {
        if (row.settingsKey)
            values[row.settingsKey] = std::visit([&](auto member) { return StoredValue(this->*member); }, row.member);
    }
    SaveSettingsFile(m_settingsPath.c_str(), values);
}
