// The table of the main dialog's controls, and what is derived from it: the
// binding, the routes of their changes, what is enabled while a search runs
// and while entries are selected.
#include "app/SorvaneDlg.h"

#include <commctrl.h>

#include <iterator>
#include <optional>

#include "res/resource.h"
#include "search/SizeBound.h"
#include "settings/SettingsIni.h"

namespace {

using Row = SorvaneDlgControl;

constexpr Row Control(int id, Row::Member member)
{
    Row row{};
    row.id = id;
    row.member = member;
    return row;
}

// How each kind of control reports the change that the table routes; none for
// a list, whose notifications have routes of their own.
std::optional<UINT> ChangeCode(CEdit CSorvaneDlg::*)
{
    return EN_CHANGE;
}
std::optional<UINT> ChangeCode(CComboBox CSorvaneDlg::*)
{
    // Typing into a unit box is no change: only an item chosen from its list is.
    return CBN_SELCHANGE;
}
std::optional<UINT> ChangeCode(CCheckBox CSorvaneDlg::*)
{
    return BN_CLICKED;
}
std::optional<UINT> ChangeCode(CDatePicker CSorvaneDlg::*)
{
    return DTN_DATETIMECHANGE;
}
std::optional<UINT> ChangeCode(CListBox CSorvaneDlg::*)
{
    return std::nullopt;
}
std::optional<UINT> ChangeCode(CControl CSorvaneDlg::*)
{
    return BN_CLICKED;
}

bool ReportsChange(const Row& row, UINT code)
{
    return std::visit([](auto member) { return ChangeCode(member); }, row.member) == code;
}

} // namespace

SorvaneDlgControls CSorvaneDlg::Controls()
{
    // In the order in which the settings load and the controls are disabled.
    static constexpr Row kRows[] = {
        Control(IDC_BROWSE, &CSorvaneDlg::m_browse).OnClick(&CSorvaneDlg::OnBrowse),
        Control(IDC_FOLDER, &CSorvaneDlg::m_folder)
            .Stored(kDirectoryKey)
            .RearmsSearch()
            .DisabledWhileSearching()
            .Follows(FollowedEdges::Right),
        Control(IDC_NAME_FILTER, &CSorvaneDlg::m_nameFilter)
            .Stored(kFilterKey)
            .RearmsSearch()
            .DisabledWhileSearching()
            .Follows(FollowedEdges::Right),
        Control(IDC_LARGER_THAN, &CSorvaneDlg::m_largerThan)
            .Stored(kLargerThanKey)
            .RearmsSearch()
            .DisabledWhileSearching(),
        Control(IDC_SMALLER_THAN, &CSorvaneDlg::m_smallerThan)
            .Stored(kSmallerThanKey)
            .RearmsSearch()
            .DisabledWhileSearching(),
        Control(IDC_LARGER_UNITS, &CSorvaneDlg::m_largerUnits)
            .Stored(kLargerThanUnitsKey)
            .RearmsSearch()
            .DisabledWhileSearching(),
        Control(IDC_SMALLER_UNITS, &CSorvaneDlg::m_smallerUnits)
            .Stored(kSmallerThanUnitsKey)
            .RearmsSearch()
            .DisabledWhileSearching(),
        Control(IDC_SEARCH_TEXT, &CSorvaneDlg::m_searchText)
            .Stored(kSearchTextKey)
            .RearmsSave()
            .Follows(FollowedEdges::Right),
        Control(IDC_USE_BEFORE, &CSorvaneDlg::m_useBefore)
            .Stored(kUseBeforeKey)
            .RearmsSave()
            .RearmsSearch()
            .DisabledWhileSearching(),
        Control(IDC_USE_AFTER, &CSorvaneDlg::m_useAfter)
            .Stored(kUseAfterKey)
            .RearmsSave()
            .RearmsSearch()
            .DisabledWhileSearching(),
        Control(IDC_BEFORE_DATE, &CSorvaneDlg::m_beforePicker)
            .Stored(kBeforeKey)
            .RearmsSave()
            .RearmsSearchWhileChecked(&CSorvaneDlg::m_useBefore)
            .DisabledWhileSearching(),
        Control(IDC_AFTER_DATE, &CSorvaneDlg::m_afterPicker)
            .Stored(kAfterKey)
            .RearmsSave()
            .RearmsSearchWhileChecked(&CSorvaneDlg::m_useAfter)
            .DisabledWhileSearching(),
        Control(IDC_STOP, &CSorvaneDlg::m_stop).OnClick(&CSorvaneDlg::OnStop).EnabledOnlyWhileSearching(),
        Control(IDC_RESULTS, &CSorvaneDlg::m_results).Follows(FollowedEdges::RightAndBottom),
        Control(IDC_STATUS, &CSorvaneDlg::m_status).Follows(FollowedEdges::Right),
        Control(IDC_REPORT, &CSorvaneDlg::m_report)
            .OnClick(&CSorvaneDlg::OnReport)
            .NeedsSelection()
            .DisabledWhileSearching(),
        Control(IDC_TEXT_FOR_SEARCH, &CSorvaneDlg::m_textForSearch)
            .OnClick(&CSorvaneDlg::OnTextForSearch)
            .NeedsSelection()
            .DisabledWhileSearching(),
        Control(IDC_OPEN, &CSorvaneDlg::m_open).OnClick(&CSorvaneDlg::OnOpen).NeedsSelection().DisabledWhileSearching(),
        Control(IDC_DELETE, &CSorvaneDlg::m_delete)
            .OnClick(&CSorvaneDlg::OnDelete)
            .NeedsSelection()
            .DisabledWhileSearching(),
    };
    return {std::begin(kRows), std::end(kRows)};
}

const SorvaneDlgControl* CSorvaneDlg::FindControl(int id)
{
    for (const SorvaneDlgControl& row : Controls())
        if (row.id == id)
            return &row;
    return nullptr;
}

CControl& CSorvaneDlg::ControlOf(const SorvaneDlgControl& row)
{
    return std::visit([this](auto member) -> CControl& { return this->*member; }, row.member);
}

void CSorvaneDlg::ExchangeControlData()
{
    for (const SorvaneDlgControl& row : Controls())
        ControlOf(row).Attach(GetDlgItem(m_window, row.id));
}

bool CSorvaneDlg::OnControlCommand(WPARAM codeAndId, LPARAM)
{
    const SorvaneDlgControl* row = FindControl(LOWORD(codeAndId));
    if (!row || !ReportsChange(*row, HIWORD(codeAndId)))
        return false;
    OnControlChange(*row);
    return true;
}

bool CSorvaneDlg::OnControlNotify(const NMHDR& header)
{
    const SorvaneDlgControl* row = FindControl(static_cast<int>(header.idFrom));
    if (!row || !ReportsChange(*row, header.code))
        return false;
    OnControlChange(*row);
    return true;
}

void CSorvaneDlg::OnControlChange(const SorvaneDlgControl& row)
{
    if (row.onClick)
        (this->*row.onClick)();
    if (row.rearmsSave)
        RearmSaveTimer();
    if (row.rearmsSearch && (!row.inForceWhenChecked || (this->*row.inForceWhenChecked).IsChecked()))
        RearmSearchTimer();
}

void CSorvaneDlg::AddSizeUnits()
{
    for (const SorvaneDlgControl& row : Controls())
    {
        if (const auto* units = std::get_if<CComboBox CSorvaneDlg::*>(&row.member))
        {
            // In this order: the boxes do not sort.
            for (const SizeUnit& unit : kSizeUnits)
                (this->**units).AddString(unit.name);
        }
    }
}

void CSorvaneDlg::EnableForSearch(bool searching)
{
    // The actions on the selection wait for a selection in the new list.
    for (const SorvaneDlgControl& row : Controls())
    {
        if (row.whileSearching == SorvaneDlgControl::WhileSearching::Disabled && (searching || !row.needsSelection))
            ControlOf(row).Enable(!searching);
        else if (row.whileSearching == SorvaneDlgControl::WhileSearching::EnabledOnly)
            ControlOf(row).Enable(searching);
    }
}

void CSorvaneDlg::EnableSelectionActions()
{
    const bool selected = m_results.GetSelCount() > 0;
    for (const SorvaneDlgControl& row : Controls())
        if (row.needsSelection)
            ControlOf(row).Enable(selected);
}
