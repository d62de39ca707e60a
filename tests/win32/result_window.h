/*
 * Creates a real top-level window with two edit controls, so that code which finds controls by
 * their ID can run without the application's dialog. The constructor makes the window first and
 * then its children, since each child needs the parent's handle. Tests put text in and read it
 * back through the same control IDs, and hand the window to the code under test with Handle(). The
 * destructor takes the window down together with its children.
 */
#pragma once
// A hidden stand-in for the main dialog with the controls that the folder
// picker addresses: the folder and search-text edits.
#include <windows.h>

#include <string>

#include "res/resource.h"

class CResultWindow
{
public:
    static constexpr int kFolderEdit = IDC_FOLDER;
    static constexpr int kSearchTextEdit = IDC_SEARCH_TEXT;

    CResultWindow()
    {
        // A class name can be registered only once in a process, so the static registers it for
        // the first window and later ones reuse the atom.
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
        Child("EDIT", kFolderEdit, ES_AUTOHSCROLL);
        Child("EDIT", kSearchTextEdit, ES_AUTOHSCROLL);
    }
    // Destroying the parent destroys the edits too. DestroyWindow works only on the thread that
    // created the window, so the object has to end on the thread that made it.
    ~CResultWindow() { DestroyWindow(m_window); }
    CResultWindow(const CResultWindow&) = delete;
    CResultWindow& operator=(const CResultWindow&) = delete;

    HWND Handle() const { return m_window; }
    void SetText(int id, const std::string& text) const { SetDlgItemTextA(m_window, id, text.c_str()); }
    std::string Text(int id) const
    {
        // Holds up to 2047 characters and the null; longer text is cut, and an empty or absent
        // control gives an empty string.
        char text[2048] = "";
        GetDlgItemTextA(m_window, id, text, sizeof text);
        return text;
    }

private:
    void Child(const char* windowClass, int id, DWORD style) const
    {
        // For a child window the menu parameter carries the control ID, which GetDlgItemTextA and
        // SetDlgItemTextA look up. WS_VISIBLE shows nothing as long as the parent is hidden.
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
