// What is derived from the table of the main dialog's controls: the binding,
// the routes of their changes, the search's texts, what is enabled while a
// search or an action runs.
#include "app/SorvaneDlg.h"

#include <commctrl.h>

#include <optional>
#include <type_traits>

#include "res/resource.h"
#include "search/SizeBound.h"

namespace
{

using Row = ControlRow;

// How each kind of control reports the change that the table routes; none for
// a list, whose notifications have routes of their own.
std::optional<UINT> ChangeCode(std::monostate)
{
    return std::nullopt;
}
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
std::optional<UINT> ChangeCode(CListView CSorvaneDlg::*)
{
    return std::nullopt;
}
std::optional<UINT> ChangeCode(CProgressBar CSorvaneDlg::*)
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

const ControlRow* CSorvaneDlg::FindControlRow(int id)
{
    for (const ControlRow& row : Controls())
        if (row.id == id)
            return &row;
    return nullptr;
}

CControl* CSorvaneDlg::ControlOf(const ControlRow& row)
{
    return std::visit(
        [this](auto member) -> CControl* {
            if constexpr (std::is_same_v<decltype(member), std::monostate>)
                return nullptr;
            else
                return &(this->*member);
        },
        row.member);
}

void CSorvaneDlg::ExchangeControlData()
{
    for (const ControlRow& row : Controls())
        if (CControl* control = ControlOf(row))
            control->Attach(GetDlgItem(m_window, row.id));
}

void CSorvaneDlg::ReadSearchedControls(SearchQuery& query) const
{
    for (const ControlRow& row : Controls())
    {
        if (const auto* edit = std::get_if<CEdit CSorvaneDlg::*>(&row.member); edit && row.searchedText)
            query.*row.searchedText = (this->**edit).GetWholeText();
        if (const auto* option = std::get_if<CCheckBox CSorvaneDlg::*>(&row.member); option && row.searchedOption)
            query.*row.searchedOption = (this->**option).IsChecked();
    }
}

bool CSorvaneDlg::OnControlCommand(WPARAM codeAndId, LPARAM)
{
    if (HIWORD(codeAndId) == BN_CLICKED && OnActionButton(LOWORD(codeAndId)))
        return true;
    const ControlRow* row = FindControlRow(LOWORD(codeAndId));
    if (!row || !ReportsChange(*row, HIWORD(codeAndId)))
        return false;
    OnControlChange(*row);
    return true;
}

bool CSorvaneDlg::OnControlNotify(const NMHDR& header)
{
    const ControlRow* row = FindControlRow(static_cast<int>(header.idFrom));
    if (!row || !ReportsChange(*row, header.code))
        return false;
    OnControlChange(*row);
    return true;
}

void CSorvaneDlg::OnControlChange(const ControlRow& row)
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
    for (const ControlRow& row : Controls())
    {
        if (const auto* units = std::get_if<CComboBox CSorvaneDlg::*>(&row.member))
        {
            // In this order: the boxes do not sort.
            for (const SizeUnit& unit : kSizeUnits)
                (this->**units).AddString(unit.name);
        }
    }
}

void CSorvaneDlg::EnableForWork(bool working)
{
    for (const ControlRow& row : Controls())
    {
        CControl* control = ControlOf(row);
        if (!control)
            continue;
        if (row.whileSearching == ControlRow::WhileSearching::Disabled)
            control->Enable(!working);
        else if (row.whileSearching == ControlRow::WhileSearching::EnabledOnly)
            control->Enable(working);
    }
}
