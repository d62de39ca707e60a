#include "driver/DialogDriver.h"

#include "driver/RemoteListView.h"
#include "driver/RemoteMemory.h"
#include "support/DriverError.h"

#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace
{
constexpr UINT kAnswerTimeoutMs = 10000;

LRESULT SendWithTimeout(bool wide, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    const LRESULT answered =
        wide ? SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kAnswerTimeoutMs, &result)
             : SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kAnswerTimeoutMs, &result);
    if (!answered)
        throw CDriverError("no answer to message " + std::to_string(message) + " within " +
                           std::to_string(kAnswerTimeoutMs) + " ms");
    return static_cast<LRESULT>(result);
}

std::string Narrow(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

} // namespace

std::string WindowTextOf(HWND window)
{
    // The text may grow between the two messages: read until it fits.
    for (size_t room = 256;; room *= 2)
    {
        room = std::max(room, static_cast<size_t>(SendWithTimeout(false, window, WM_GETTEXTLENGTH, 0, 0)) + 1);
        std::string text(room, '\0');
        const auto copied = static_cast<size_t>(
            SendWithTimeout(false, window, WM_GETTEXT, room, reinterpret_cast<LPARAM>(text.data())));
        if (copied + 1 < room)
        {
            text.resize(copied);
            return text;
        }
    }
}

RECT ClientRectOnScreen(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ClientToScreen(window, &corners[0]);
    ClientToScreen(window, &corners[1]);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

HWND CDialogDriver::Item(int id) const
{
    HWND item = GetDlgItem(m_dialog, id);
    if (!item)
        throw CDriverError("the dialog has no control " + std::to_string(id));
    return item;
}

LRESULT CDialogDriver::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendWithTimeout(false, window, message, wParam, lParam);
}

LRESULT CDialogDriver::SendW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendWithTimeout(true, window, message, wParam, lParam);
}

std::string CDialogDriver::Text(int id) const
{
    return WindowTextOf(Item(id));
}

void CDialogDriver::SetText(int id, const std::string& text) const
{
    Send(Item(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool CDialogDriver::IsEnabled(int id) const
{
    return IsWindowEnabled(Item(id)) != FALSE;
}

bool CDialogDriver::IsChecked(int id) const
{
    return Send(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CDialogDriver::Click(int id) const
{
    Send(Item(id), BM_CLICK, 0, 0);
}

void CDialogDriver::PostClick(int id) const
{
    PostMessageA(Item(id), BM_CLICK, 0, 0);
}

void CDialogDriver::PostClickAt(int id, POINT point) const
{
    HWND item = Item(id);
    PostMessageA(item, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    PostMessageA(item, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void CDialogDriver::PostKey(int id, WORD virtualKey) const
{
    HWND item = Item(id);
    const UINT scanCode = MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC);
    PostMessageA(item, WM_KEYDOWN, virtualKey, 1 | (scanCode << 16));
    PostMessageA(item, WM_KEYUP, virtualKey, 1 | (scanCode << 16) | 0xC0000000u);
}

void CDialogDriver::PostChars(HWND window, const std::string& text) const
{
    for (unsigned char character : text)
        PostMessageA(window, WM_CHAR, character, 1);
}

int CDialogDriver::ListCount(int id) const
{
    return static_cast<int>(Send(Item(id), LVM_GETITEMCOUNT, 0, 0));
}

// The ANSI CB_GETLBTEXT across processes returns UTF-16 under
// Wine: items are read wide and converted. A list that a new search empties
// meanwhile is read again from the start.
std::vector<std::string> CDialogDriver::ItemTexts(HWND window, UINT getCount, UINT getLength, UINT getText) const
{
    for (int attempt = 0; attempt < 10; ++attempt)
    {
        const int count = static_cast<int>(Send(window, getCount, 0, 0));
        std::vector<std::string> items;
        for (int index = 0; index < count; ++index)
        {
            const auto length = SendW(window, getLength, index, 0);
            if (length < 0)
                break;
            std::wstring text(static_cast<size_t>(length) + 1, L'\0');
            const auto copied = SendW(window, getText, index, reinterpret_cast<LPARAM>(text.data()));
            text.resize(copied < 0 ? 0 : static_cast<size_t>(copied));
            items.push_back(Narrow(text));
        }
        if (items.size() == static_cast<size_t>(count))
            return items;
    }
    throw CDriverError("the items kept vanishing while read");
}

std::vector<std::vector<std::string>> CDialogDriver::ListRows(int id, int columns) const
{
    std::vector<std::vector<std::string>> rows;
    for (const std::vector<std::wstring>& cells : CRemoteListView(Item(id)).Rows(columns))
    {
        std::vector<std::string> row;
        for (const std::wstring& cell : cells)
            row.push_back(Narrow(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> CDialogDriver::ListItems(int id) const
{
    std::vector<std::string> items;
    for (const std::vector<std::string>& row : ListRows(id, 2))
        items.push_back(row[1].empty() ? row[0] : row[1] + "\\" + row[0]);
    return items;
}

std::vector<int> CDialogDriver::SelectedListItems(int id) const
{
    return CRemoteListView(Item(id)).Selected();
}

std::vector<std::string> CDialogDriver::ComboItems(int id) const
{
    return ItemTexts(Item(id), CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

HWND CDialogDriver::ComboEdit(int id) const
{
    HWND edit = FindWindowExA(Item(id), nullptr, "Edit", nullptr);
    if (!edit)
        throw CDriverError("combo box " + std::to_string(id) + " has no edit field");
    return edit;
}

void CDialogDriver::SelectListItems(int id, const std::vector<int>& indexes) const
{
    CRemoteListView(Item(id)).Select(indexes);
}

void CDialogDriver::SelectAllListItems(int id) const
{
    CRemoteListView(Item(id)).SelectAll();
}

void CDialogDriver::ChooseComboItem(int id, int index) const
{
    HWND combo = Item(id);
    Send(combo, CB_SETCURSEL, index, 0);
    Send(m_dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

SYSTEMTIME CDialogDriver::Date(int id) const
{
    const CRemoteMemory remote(m_process, sizeof(SYSTEMTIME));
    if (Send(Item(id), DTM_GETSYSTEMTIME, 0, remote.Address()) != GDT_VALID)
        throw CDriverError("picker " + std::to_string(id) + " holds no valid date");
    SYSTEMTIME time{};
    remote.Read(&time, sizeof time);
    return time;
}

void CDialogDriver::SetDate(int id, const SYSTEMTIME& time) const
{
    const CRemoteMemory remote(m_process, sizeof(SYSTEMTIME));
    remote.Write(&time, sizeof time);
    if (!Send(Item(id), DTM_SETSYSTEMTIME, GDT_VALID, remote.Address()))
        throw CDriverError("picker " + std::to_string(id) + " refused the date");
}

std::string CDialogDriver::TreeSelection(HWND tree) const
{
    const auto item = Send(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
    if (!item)
        return {};
    // The item record and then its text, in one block of the other process.
    struct Query
    {
        TVITEMW item;
        wchar_t text[1024];
    };
    const CRemoteMemory remote(m_process, sizeof(Query));
    Query query{};
    query.item.mask = TVIF_TEXT | TVIF_HANDLE;
    query.item.hItem = reinterpret_cast<HTREEITEM>(item);
    query.item.pszText = reinterpret_cast<wchar_t*>(remote.Address() + offsetof(Query, text));
    query.item.cchTextMax = static_cast<int>(std::size(query.text));
    remote.Write(&query, sizeof query);
    if (!SendW(tree, TVM_GETITEMW, 0, remote.Address()))
        throw CDriverError("the tree view gave no item text");
    remote.Read(&query, sizeof query);
    query.text[std::size(query.text) - 1] = L'\0';
    return Narrow(query.text);
}

RECT CDialogDriver::WindowRect() const
{
    RECT rect{};
    GetWindowRect(m_dialog, &rect);
    return rect;
}

RECT CDialogDriver::ItemWindowRect(int id) const
{
    RECT rect{};
    GetWindowRect(Item(id), &rect);
    return rect;
}
