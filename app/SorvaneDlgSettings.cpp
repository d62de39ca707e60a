// The main dialog's controls in and out of the settings file.
#include "app/SorvaneDlg.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/ResultListColumns.h"
#include "search/SizeBound.h"
#include "settings/SettingsValues.h"
#include "settings/win32/SettingsFile.h"
#include "text/TextBuffer.h"

namespace
{

// Carries the dialog's state between its controls and the key and value pairs of the settings
// file. Loading and saving walk the same Controls() table, and std::visit on a row's member
// pointer picks the LoadSetting or StoredValue overload for that control's type. A load gathers
// the keys first, reads the file once, then fills the histories, the controls and the result
// list's sort and widths. A save builds one list of entries from the same three sources and writes
// it in one call.
constexpr char kSortColumnKey[] = "SortColumn";
constexpr char kSortDescendingKey[] = "SortDescending";
constexpr char kColumnWidthsKey[] = "ColumnWidths";

void LoadSetting(const CEdit& edit, const std::string& value)
{
    // Set as if typed: the edit reports the change.
    edit.SetText(value.c_str());
}

void LoadSetting(const CComboBox& units, const std::string& value)
{
    // The blank test below reads the box itself, not the value, so it covers whatever stored text
    // leaves the box showing nothing.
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
    // The check stays as it was, so a default set earlier by LoadSettings survives a value that is
    // neither true nor false.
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

// Control types without a closer overload end up here and take nothing from the file.
void LoadSetting(const CControl&, const std::string&) {}

// Without this overload a check box would be stored by its text, through the CControl one.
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
    // SaveSettings returns at once while this is set, so half-filled controls cannot be written
    // over the file.
    m_loading = true;
    std::vector<SettingsKey> keys;
    for (const ControlRow& row : Controls())
    {
        // A row with a fixed value is written by SaveSettings but not asked for here.
        if (row.settingsKey && !row.fixedValue)
        {
            // An option is read only as far as its parsing looks.
            const bool option = std::holds_alternative<CCheckBox CSorvaneDlg::*>(row.member);
            keys.push_back({row.settingsKey, option ? kOptionBufferSize : kControlTextCapacity});
        }
    }
    for (SettingsKey& key : ResultListKeys())
        keys.push_back(std::move(key));
    for (const CSearchHistory* history : Histories())
    {
        for (std::string& key : history->Keys())
            keys.push_back({std::move(key), kControlTextCapacity});
    }
    SettingsMap values = LoadSettingsFile(m_settingsPath.c_str(), keys);
    for (CSearchHistory* history : Histories())
        history->Load(values);
    // The options that start checked; a stored TRUE or FALSE then decides.
    for (const ControlRow& row : Controls())
    {
        if (const auto* option = std::get_if<CCheckBox CSorvaneDlg::*>(&row.member); option && row.checkedByDefault)
            (this->**option).SetChecked(true);
    }
    for (const ControlRow& row : Controls())
    {
        if (CControl* control = ControlOf(row); control && row.settingsKey)
        {
            const std::string& value = values[row.settingsKey];
            std::visit(
                [&](auto member) {
                    // A std::monostate row has no member pointer, so the call would not compile
                    // for it.
                    if constexpr (!std::is_same_v<decltype(member), std::monostate>)
                        LoadSetting(this->*member, value);
                },
                row.member);
        }
    }
    LoadResultListSettings(values);
    m_loading = false;
}

// Stores the controls as they stand now, so one call covers a whole burst of changes.
void CSorvaneDlg::SaveSettings()
{
    if (m_loading)
        return;
    SettingsEntries entries;
    for (const ControlRow& row : Controls())
    {
        if (!row.settingsKey)
            continue;
        // The fixed value lasts only for a row without a member: the visit replaces it for the
        // others.
        std::string value = row.fixedValue ? row.fixedValue : "";
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>)
                    value = StoredValue(this->*member);
            },
            row.member);
        entries.emplace_back(row.settingsKey, std::move(value));
    }
    AddResultListSettings(entries);
    // After the result list's keys.
    for (const CSearchHistory* history : Histories())
    {
        // Held in a variable so that begin and end come from the same container.
        const SettingsEntries kept = history->Entries();
        entries.insert(entries.end(), kept.begin(), kept.end());
    }
    SaveSettingsFile(m_settingsPath.c_str(), entries);
    m_settingsSaved = true;
}

// A new result list setting needs its key here as well as in the load and add methods below.
std::vector<SettingsKey> CSorvaneDlg::ResultListKeys()
{
    return {{kSortColumnKey, kOptionBufferSize},
            {kSortDescendingKey, kOptionBufferSize},
            {kColumnWidthsKey, kColumnWidthsCapacity}};
}

void CSorvaneDlg::LoadResultListSettings(SettingsMap& values)
{
    ResultSort sort;
    for (const ResultListColumn& column : kResultListColumns)
    {
        // A name that matches no column leaves ResultSort's initial column in place.
        if (values[kSortColumnKey] == column.storedName)
            sort.column = column.column;
    }
    sort.descending = ParseOptionValue(values[kSortDescendingKey].c_str()) == OptionValue::True;
    // Sorts m_order directly, without the selection and redraw work of SortResults, so the arrow
    // needs its own call.
    m_order.SortBy(sort);
    ShowSortArrow();
    // Widths go by position, the first to column 0, so reordering kResultListColumns would shift
    // stored widths, while the sort column is found by name.
    const std::vector<int> widths = ParseColumnWidths(values[kColumnWidthsKey].c_str(), std::size(kResultListColumns));
    for (size_t index = 0; index < widths.size(); ++index)
        m_results.SetColumnWidth(static_cast<int>(index), widths[index]);
}

void CSorvaneDlg::AddResultListSettings(SettingsEntries& entries) const
{
    const ResultSort& sort = m_order.Sort();
    std::string column;
    for (const ResultListColumn& listed : kResultListColumns)
    {
        if (sort.column == listed.column)
            column = listed.storedName;
    }
    entries.emplace_back(kSortColumnKey, column);
    entries.emplace_back(kSortDescendingKey, sort.descending ? "TRUE" : "FALSE");
    std::vector<int> widths;
    // Asked of the list itself, since a resize by the user only rearms the save timer.
    for (size_t index = 0; index < std::size(kResultListColumns); ++index)
        widths.push_back(m_results.ColumnWidth(static_cast<int>(index)));
    entries.emplace_back(kColumnWidthsKey, FormatColumnWidths(widths));
}
