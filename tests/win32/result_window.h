#pragma once
// A hidden stand-in for the main dialog with the controls that the result
// actions address: the sorted, extended-selection result list and the folder
// and search-text edits.
#include <windows.h>

#include <initializer_list>
#include <string>

#include "framework/ui/ListBox.h"
#include "res/resource.h"

class CResultWindow
{
public:
    static constexpr int kFolderEdit = IDC_FOLDER;
    static constexpr int kList = IDC_RESULTS;
    static constexpr int kSearchTextEdit = IDC_SEARCH_TEXT;

    CResultWindow()
    {
        static const ATOM s_class = [] {
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = DefWindowProcA;
            windowClass.hInstance = GetModuleHandleA(nullptr);
            windowClass.lpszClassName = "SorvaneActionsTestWindow";
            return RegisterClassA(&windowClass);
        }();
        m_window = CreateWindowExA(0,
                                   MAKEINTATOM(s_class),
                                   "actions test",
                                   WS_OVERLAPPEDWINDOW,
                                   0,
                                   0,
                                   600,
                                   400,
                                   nullptr,
                                   nullptr,
                                   GetModuleHandleA(nullptr),
                                   nullptr);
        Child("LISTBOX", kList, LBS_EXTENDEDSEL | LBS_SORT | LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL);
        Child("EDIT", kFolderEdit, ES_AUTOHSCROLL);
        Child("EDIT", kSearchTextEdit, ES_AUTOHSCROLL);
    }
    ~CResultWindow() { DestroyWindow(m_window); }
    CResultWindow(const CResultWindow&) = delete;
    CResultWindow& operator=(const CResultWindow&) = delete;

    HWND Handle() const { return m_window; }
    CListBox List() const
    {
        CListBox list;
        list.Attach(GetDlgItem(m_window, kList));
        return list;
    }

    void Add(std::initializer_list<std::string> entries) const
    {
        for (const std::string& entry : entries)
            SendDlgItemMessageA(m_window, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    }
    void Select(const std::string& entry, bool selected = true) const
    {
        const LRESULT index =
            SendDlgItemMessageA(m_window, kList, LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(entry.c_str()));
        SendDlgItemMessageA(m_window, kList, LB_SETSEL, selected, index);
    }
    void SelectAll() const { SendDlgItemMessageA(m_window, kList, LB_SETSEL, TRUE, -1); }
    void SetText(int id, const std::string& text) const { SetDlgItemTextA(m_window, id, text.c_str()); }
    std::string Text(int id) const
    {
        char text[2048] = "";
        GetDlgItemTextA(m_window, id, text, sizeof text);
        return text;
    }

private:
    void Child(const char* windowClass, int id, DWORD style) const
    {
        CreateWindowExA(0,
                        windowClass,
                        "",
                        WS_CHILD | WS_VISIBLE | style,
                        0,
                        0,
                        200,
                        100,
                        m_window,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleA(nullptr),
                        nullptr);
    }

    HWND m_window;
};
