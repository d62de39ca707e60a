#pragma once
// Drives a dialog of another process through its controls, as a user would:
// texts, clicks, check states, list and combo boxes, date pickers, keys and
// window rectangles. Every call that needs an answer from the other process
// gives up after a few seconds and throws CDriverError instead of hanging.
#include <windows.h>

#include <string>
#include <vector>

// The text of any window (WM_GETTEXT; an edit's content, not its caption).
std::string WindowTextOf(HWND window);

// A window's client area in screen coordinates (right and bottom exclusive).
RECT ClientRectOnScreen(HWND window);

class CDialogDriver
{
public:
    // process: a handle with VM rights to the dialog's process (for pickers).
    CDialogDriver(HWND dialog, HANDLE process) : m_dialog(dialog), m_process(process) {}

    HWND Window() const { return m_dialog; }
    // The control with that id; throws when there is none.
    HWND Item(int id) const;
    LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;
    LRESULT SendW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;

    std::string Text(int id) const;
    // WM_SETTEXT: an edit reports the change (EN_CHANGE) as if typed.
    void SetText(int id, const std::string& text) const;
    bool IsEnabled(int id) const;
    bool IsChecked(int id) const;

    // BM_CLICK, returning once the dialog has handled the click.
    void Click(int id) const;
    // For a click that opens a modal box: returns at once.
    void PostClick(int id) const;
    // A posted mouse click at a point of the control's client area.
    void PostClickAt(int id, POINT point) const;
    // A posted key press (down and up) to the control.
    void PostKey(int id, WORD virtualKey) const;
    // Posted characters, as typed, to any window of the dialog (for example
    // the edit field inside a combo box).
    void PostChars(HWND window, const std::string& text) const;

    // A report-view list's rows.
    int ListCount(int id) const;
    // The texts of each row's first columns.
    std::vector<std::vector<std::string>> ListRows(int id, int columns) const;
    // Each row's path below the searched folder, from its In Folder (second)
    // and Name (first) columns.
    std::vector<std::string> ListItems(int id) const;
    std::vector<int> SelectedListItems(int id) const;
    // Selects exactly these rows, the first focused; the list tells the
    // dialog, as for a click.
    void SelectListItems(int id, const std::vector<int>& indexes) const;
    void SelectAllListItems(int id) const;
    std::vector<std::string> ComboItems(int id) const;
    // Chooses an item of a combo box's list and tells the dialog.
    void ChooseComboItem(int id, int index) const;
    // The edit field inside a drop-down combo box.
    HWND ComboEdit(int id) const;

    // A date-time picker's value (DTM_GETSYSTEMTIME).
    SYSTEMTIME Date(int id) const;
    // Sets a picker's value; the picker reports no change, as on Windows.
    void SetDate(int id, const SYSTEMTIME& time) const;

    // The text of the selected item of a tree view of the dialog's process
    // (any window of it, such as a folder dialog's); "" when none is selected.
    std::string TreeSelection(HWND tree) const;

    RECT WindowRect() const;           // the dialog's outer rectangle, screen
    RECT ItemWindowRect(int id) const; // a control's outer rectangle, screen

private:
    std::vector<std::string> ItemTexts(HWND window, UINT getCount, UINT getLength, UINT getText) const;

    HWND m_dialog;
    HANDLE m_process;
};
