// The main dialog's controls in and out of the settings file.
#include "app/SorvaneDlg.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "search/SizeBound.h"
#include "settings/SettingsValues.h"
#include "settings/win32/SettingsFile.h"
#include "text/TextBuffer.h"

namespace
{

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
    std::vector<SettingsKey> keys;
    for (const SorvaneDlgControl& row : Controls())
    {
        if (row.settingsKey && !row.fixedValue)
        {
            // An option is read only as far as its parsing looks.
            const bool option = std::holds_alternative<CCheckBox CSorvaneDlg::*>(row.member);
            keys.push_back({row.settingsKey, option ? kOptionBufferSize : kControlTextCapacity});
        }
    }
    SettingsMap values = LoadSettingsFile(m_settingsPath.c_str(), keys);
    // The options that start checked; a stored TRUE or FALSE then decides.
    for (const SorvaneDlgControl& row : Controls())
    {
        if (const auto* option = std::get_if<CCheckBox CSorvaneDlg::*>(&row.member); option && row.checkedByDefault)
            (this->**option).SetChecked(true);
    }
    for (const SorvaneDlgControl& row : Controls())
    {
        if (CControl* control = ControlOf(row); control && row.settingsKey)
        {
            const std::string& value = values[row.settingsKey];
            std::visit(
                [&](auto member) {
                    if constexpr (!std::is_same_v<decltype(member), std::monostate>)
                        LoadSetting(this->*member, value);
                },
                row.member);
        }
    }
    m_loading = false;
}

void CSorvaneDlg::SaveSettings()
{
    if (m_loading)
        return;
    SettingsEntries entries;
    for (const SorvaneDlgControl& row : Controls())
    {
        if (!row.settingsKey)
            continue;
        std::string value = row.fixedValue ? row.fixedValue : "";
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>)
                    value = StoredValue(this->*member);
            },
            row.member);
        entries.emplace_back(row.settingsKey, std::move(value));
    }
    SaveSettingsFile(m_settingsPath.c_str(), entries);
}
