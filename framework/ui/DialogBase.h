#pragma once
// A modal dialog built from a dialog template. Messages are routed by a table
// of the derived dialog (its message map) to member handlers; Enter and Esc
// end the dialog unless the map takes IDOK or IDCANCEL itself.
#include <windows.h>

#include <cstddef>
#include <type_traits>

struct DialogMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class CDialogBase;

// One row of a message map. WM_COMMAND and WM_NOTIFY rows also name the
// notification code and a range of control ids; other rows match by message.
struct MessageRoute
{
    UINT message;
    UINT code;
    UINT firstId;
    UINT lastId;
    // Calls the handler; false lets the platform's default handling run too.
    bool (*invoke)(CDialogBase& dialog, const DialogMessage& message, LRESULT& result);
};

struct MessageMap
{
    const MessageRoute* routes;
    std::size_t count;
};

template <std::size_t N>
constexpr MessageMap MakeMessageMap(const MessageRoute (&routes)[N])
{
    return {routes, N};
}

namespace dialog_detail
{

template <typename Handler>
struct HandlerTraits;
template <typename Dialog, typename Result, typename... Args>
struct HandlerTraits<Result (Dialog::*)(Args...)>
{
    using DialogType = Dialog;
    using ResultType = Result;
    static constexpr std::size_t kArgumentCount = sizeof...(Args);
};

// A handler takes nothing, the message's WPARAM and LPARAM, or (WM_NOTIFY)
// the notification header (writable, for a notification that asks). It returns nothing (handled), a bool (false: the
// platform's default handling runs as well) or an LRESULT (the result).
template <auto Handler>
bool Invoke(CDialogBase& base, const DialogMessage& message, LRESULT& result)
{
    using Traits = HandlerTraits<decltype(Handler)>;
    using Result = typename Traits::ResultType;
    auto& dialog = static_cast<typename Traits::DialogType&>(base);
    const auto call = [&]() -> Result {
        if constexpr (Traits::kArgumentCount == 0)
            return (dialog.*Handler)();
        else if constexpr (Traits::kArgumentCount == 2)
            return (dialog.*Handler)(message.wParam, message.lParam);
        else
            return (dialog.*Handler)(*reinterpret_cast<NMHDR*>(message.lParam));
    };
    if constexpr (std::is_void_v<Result>)
    {
        call();
        return true;
    }
    else if constexpr (std::is_same_v<Result, bool>)
    {
        return call();
    }
    else
    {
        static_assert(std::is_same_v<Result, LRESULT>, "a handler returns void, bool or LRESULT");
        result = call();
        return true;
    }
}

} // namespace dialog_detail

template <auto Handler>
constexpr MessageRoute OnMessage(UINT message)
{
    return {message, 0, 0, 0, &dialog_detail::Invoke<Handler>};
}

template <auto Handler>
constexpr MessageRoute OnCommand(UINT code, UINT firstId, UINT lastId)
{
    return {WM_COMMAND, code, firstId, lastId, &dialog_detail::Invoke<Handler>};
}

template <auto Handler>
constexpr MessageRoute OnCommand(UINT code, UINT id)
{
    return OnCommand<Handler>(code, id, id);
}

template <auto Handler>
constexpr MessageRoute OnNotify(UINT code, UINT firstId, UINT lastId)
{
    return {WM_NOTIFY, code, firstId, lastId, &dialog_detail::Invoke<Handler>};
}

template <auto Handler>
constexpr MessageRoute OnNotify(UINT code, UINT id)
{
    return OnNotify<Handler>(code, id, id);
}

class CDialogBase
{
public:
    explicit CDialogBase(UINT templateId) : m_templateId(templateId) {}
    virtual ~CDialogBase() = default;
    CDialogBase(const CDialogBase&) = delete;
    CDialogBase& operator=(const CDialogBase&) = delete;

    // Runs the dialog modally, owned by parent. Returns the value it ended
    // with (IDOK, IDCANCEL), or -1 when it could not be created.
    INT_PTR DoModal(HWND parent = nullptr);
    // The dialog's window while it runs, null before and after.
    HWND GetSafeHwnd() const { return m_window; }

protected:
    // Runs on WM_INITDIALOG. This base version binds controls through
    // ExchangeControlData. True lets the platform focus the first tab stop.
    virtual bool InitializeDialog();
    // Binds controls to member objects; called by the base initialisation.
    virtual void ExchangeControlData() {}
    // The dialog's routes; none by default.
    virtual MessageMap GetMessageMap() const { return {nullptr, 0}; }

    // The dialog's window while it runs, null before and after.
    HWND m_window = nullptr;

private:
    // What the platform calls: HandleMessage, with every exception caught
    // (README, Conventions).
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(const DialogMessage& message);
    const MessageRoute* FindRoute(const DialogMessage& message) const;

    UINT m_templateId;
};
