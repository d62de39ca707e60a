#pragma once
// One row of the table of the main dialog's controls (CSorvaneDlg::Controls
// in SorvaneDlg.h, beside the members), from which the binding, the routes of
// their changes, the settings file's keys and their order, the search's texts,
// the layout and what is enabled when are all derived
// (SorvaneDlgControls.cpp); the actions' buttons have a table of their own
// (SorvaneDlgActions.h). A row is built by naming what applies:
// Control(IDC_FOLDER, &CSorvaneDlg::m_folder).Stored("Directory")...
#include <windows.h>

#include <optional>
#include <string>
#include <variant>

#include "app/TableRows.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Control.h"
#include "framework/ui/DatePicker.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ListView.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/Resizer.h"
#include "search/SearchQuery.h"

class CSorvaneDlg;

struct ControlRow
{
    // The member that wraps the control, none for a setting of no control;
    // its type says how the control reports a change and how its setting is
    // read and written. The dialog's combo boxes choose a size unit.
    using Member = std::variant<std::monostate, CEdit CSorvaneDlg::*, CComboBox CSorvaneDlg::*,
                                CCheckBox CSorvaneDlg::*, CDatePicker CSorvaneDlg::*, CListView CSorvaneDlg::*,
                                CProgressBar CSorvaneDlg::*, CControl CSorvaneDlg::*>;
    // While a search or an action runs.
    enum class WhileSearching
    {
        Unchanged,
        Disabled,
        EnabledOnly,
    };

    int id;
    Member member;
    // The key of its value in the settings file; none for a control that is not kept.
    const char* settingsKey = nullptr;
    // The value always written under the key, for a setting of no control.
    const char* fixedValue = nullptr;
    // A check box that is checked until its setting says otherwise.
    bool checkedByDefault = false;
    // The text of the search query that the control's whole text becomes.
    std::string SearchQuery::*searchedText = nullptr;
    // The option of the search query that the check box's state becomes.
    bool SearchQuery::*searchedOption = nullptr;
    bool rearmsSave = false;
    bool rearmsSearch = false;
    // A change re-arms the search only while this check box is checked.
    CCheckBox CSorvaneDlg::*inForceWhenChecked = nullptr;
    WhileSearching whileSearching = WhileSearching::Unchanged;
    // What a click of a push button does.
    void (CSorvaneDlg::*onClick)() = nullptr;
    // The edges that follow the dialog's when it is resized.
    std::optional<FollowedEdges> followedEdges;

    constexpr ControlRow Stored(const char* key) const
    {
        ControlRow row = *this;
        row.settingsKey = key;
        return row;
    }
    constexpr ControlRow CheckedByDefault() const
    {
        ControlRow row = *this;
        row.checkedByDefault = true;
        return row;
    }
    constexpr ControlRow Searched(std::string SearchQuery::*text) const
    {
        ControlRow row = *this;
        row.searchedText = text;
        return row;
    }
    constexpr ControlRow Searched(bool SearchQuery::*option) const
    {
        ControlRow row = *this;
        row.searchedOption = option;
        return row;
    }
    constexpr ControlRow RearmsSave() const
    {
        ControlRow row = *this;
        row.rearmsSave = true;
        return row;
    }
    constexpr ControlRow RearmsSearch() const
    {
        ControlRow row = *this;
        row.rearmsSearch = true;
        return row;
    }
    constexpr ControlRow RearmsSearchWhileChecked(CCheckBox CSorvaneDlg::*option) const
    {
        ControlRow row = RearmsSearch();
        row.inForceWhenChecked = option;
        return row;
    }
    constexpr ControlRow DisabledWhileSearching() const
    {
        ControlRow row = *this;
        row.whileSearching = WhileSearching::Disabled;
        return row;
    }
    constexpr ControlRow EnabledOnlyWhileSearching() const
    {
        ControlRow row = *this;
        row.whileSearching = WhileSearching::EnabledOnly;
        return row;
    }
    constexpr ControlRow OnClick(void (CSorvaneDlg::*handler)()) const
    {
        ControlRow row = *this;
        row.onClick = handler;
        return row;
    }
    constexpr ControlRow Follows(FollowedEdges edges) const
    {
        ControlRow row = *this;
        row.followedEdges = edges;
        return row;
    }
};

constexpr ControlRow Control(int id, ControlRow::Member member)
{
    ControlRow row{};
    row.id = id;
    row.member = member;
    return row;
}

// A key of the settings file that no control shows, always written as value.
constexpr ControlRow FixedSetting(const char* key, const char* value)
{
    ControlRow row{};
    row.settingsKey = key;
    row.fixedValue = value;
    return row;
}

using ControlTable = TableRows<ControlRow>;
