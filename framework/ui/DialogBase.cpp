#include "framework/ui/DialogBase.h"

#include "framework/ui/AppMessageBox.h"

namespace
{

// Messages whose result is the dialog procedure's return value itself; every
// other result goes through DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message)
{
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_COMPAREITEM ||
           message == WM_VKEYTOITEM || message == WM_CHARTOITEM || message == WM_QUERYDRAGICON;
}

} // namespace

INT_PTR CDialogBase::DoModal(HWND parent)
{
    return DialogBoxParamA(
        GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_templateId), parent, DialogProc, reinterpret_cast<LPARAM>(this));
}

bool CDialogBase::InitializeDialog()
{
    ExchangeControlData();
    return true;
}

INT_PTR CALLBACK CDialogBase::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A boundary: no exception may unwind into the platform's frames, where
    // it would end the process (README, Conventions). The handler that threw
    // has stopped; the user is told and the dialog goes on.
    try
    {
        return HandleMessage(window, message, wParam, lParam);
    }
    catch (...)
    {
        TellOfUnfinishedAction(window);
    }
    // A dialog that could not initialise itself is not shown half made.
    if (message == WM_INITDIALOG)
        EndDialog(window, -1);
    return FALSE;
}

INT_PTR CDialogBase::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        auto* dialog = reinterpret_cast<CDialogBase*>(lParam);
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        dialog->m_window = window;
        return dialog->InitializeDialog() ? TRUE : FALSE;
    }
    // Messages that arrive before WM_INITDIALOG find no dialog object yet.
    auto* dialog = reinterpret_cast<CDialogBase*>(GetWindowLongPtrA(window, DWLP_USER));
    if (!dialog)
        return FALSE;
    const INT_PTR handled = dialog->Dispatch({message, wParam, lParam});
    if (message == WM_NCDESTROY)
        dialog->m_window = nullptr;
    return handled;
}

INT_PTR CDialogBase::Dispatch(const DialogMessage& message)
{
    if (const MessageRoute* route = FindRoute(message))
    {
        LRESULT result = 0;
        if (route->invoke(*this, message, result))
        {
            if (ReturnsResultDirectly(message.message))
                return static_cast<INT_PTR>(result);
            SetWindowLongPtrA(m_window, DWLP_MSGRESULT, result);
            return TRUE;
        }
    }
    // The default OK and Cancel commands: Enter in an edit field, Esc, the
    // close box and the system menu's Close all end the dialog.
    if (message.message == WM_COMMAND && HIWORD(message.wParam) == BN_CLICKED)
    {
        const UINT id = LOWORD(message.wParam);
        if (id == IDOK || id == IDCANCEL)
        {
            EndDialog(m_window, id);
            return TRUE;
        }
    }
    return FALSE;
}

const MessageRoute* CDialogBase::FindRoute(const DialogMessage& message) const
{
    UINT code = 0;
    UINT id = 0;
    if (message.message == WM_COMMAND)
    {
        code = HIWORD(message.wParam);
        id = LOWORD(message.wParam);
    }
    else if (message.message == WM_NOTIFY)
    {
        const auto* header = reinterpret_cast<const NMHDR*>(message.lParam);
        code = header->code;
        id = static_cast<UINT>(header->idFrom);
    }
    const MessageMap map = GetMessageMap();
    for (std::size_t i = 0; i < map.count; ++i)
    {
        const MessageRoute& route = map.routes[i];
        if (route.message != message.message)
            continue;
        if (message.message != WM_COMMAND && message.message != WM_NOTIFY)
            return &route;
        if (route.code == code && id >= route.firstId && id <= route.lastId)
            return &route;
    }
    return nullptr;
}
