#include "framework/ui/ListBox.h"

#include <cstring>
#include <utility>

#include "framework/system/AnsiText.h"

namespace
{

// Adds entries to a sorting list box. Entries mostly arrive in the box's own
// order (folders enumerate sorted), so one comparison with the last entry
// usually replaces the box's binary search over all of them, which would
// cost most of the time of a large search.
class CSortedListAppender
{
public:
    explicit CSortedListAppender(HWND list)
        : m_list(list), m_locale(static_cast<LCID>(SendMessageW(list, LB_GETLOCALE, 0, 0)))
    {
        const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
        const LRESULT length = count > 0 ? SendMessageW(list, LB_GETTEXTLEN, count - 1, 0) : LB_ERR;
        if (length == LB_ERR)
            return;
        m_last.assign(static_cast<size_t>(length) + 1, L'\0');
        SendMessageW(list, LB_GETTEXT, count - 1, reinterpret_cast<LPARAM>(m_last.data()));
        m_last.pop_back();
        m_hasLast = true;
    }

    void Add(const char* entry)
    {
        // The text as the list box holds it: a narrow text sent to it is
        // widened from the process's code page.
        std::wstring wide = AnsiToWide(entry);
        // The box orders by its locale's comparison with case ignored: an
        // entry after its last one goes to the end, where LB_ADDSTRING would
        // put it too.
        if (m_hasLast &&
            CompareStringW(m_locale, NORM_IGNORECASE, m_last.c_str(), -1, wide.c_str(), -1) == CSTR_LESS_THAN)
        {
            if (SendMessageA(m_list, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(entry)) >= 0)
                m_last = std::move(wide);
            return;
        }
        const LRESULT index = SendMessageA(m_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        if (index >= 0 && index == SendMessageW(m_list, LB_GETCOUNT, 0, 0) - 1)
        {
            m_last = std::move(wide);
            m_hasLast = true;
        }
    }

private:
    HWND m_list;
    LCID m_locale;
    std::wstring m_last;
    bool m_hasLast = false;
};

class CRedrawAtEnd
{
public:
    explicit CRedrawAtEnd(HWND window) : m_window(window) {}
    ~CRedrawAtEnd()
    {
        SendMessageA(m_window, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(m_window, nullptr, TRUE);
    }
    CRedrawAtEnd(const CRedrawAtEnd&) = delete;
    CRedrawAtEnd& operator=(const CRedrawAtEnd&) = delete;

private:
    HWND m_window;
};

} // namespace

int CListBox::GetSelCount() const
{
    return m_window ? static_cast<int>(SendMessageA(m_window, LB_GETSELCOUNT, 0, 0)) : 0;
}

bool CListBox::GetEntry(int index, std::string& text) const
{
    if (!m_window)
        return false;
    // Read wide: Wine's narrow LB_GETTEXT passes through a stack buffer of
    // 512 characters and overruns it with a longer entry.
    const LRESULT length = SendMessageW(m_window, LB_GETTEXTLEN, index, 0);
    if (length < 0)
        return false;
    std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(m_window, LB_GETTEXT, index, reinterpret_cast<LPARAM>(wide.data()));
    if (copied < 0)
        return false;
    // Every entry came in narrow, so it has a narrow form.
    text.resize(static_cast<size_t>(copied) * 3 + 1);
    const int bytes =
        WideToAnsiExactly(wide.data(), static_cast<int>(copied), text.data(), static_cast<int>(text.size()));
    if (bytes < 0)
        return false;
    text.resize(static_cast<size_t>(bytes));
    return true;
}

std::vector<std::string> CListBox::GetSelectedEntries() const
{
    std::vector<std::string> entries;
    const int count = GetSelCount();
    if (count < 1)
        return entries;
    std::vector<int> indexes(static_cast<size_t>(count));
    const LRESULT filled = SendMessageA(m_window, LB_GETSELITEMS, count, reinterpret_cast<LPARAM>(indexes.data()));
    // Only the indexes the list wrote are read: the others hold no item.
    if (filled < 1)
        return entries;
    indexes.resize(static_cast<size_t>(filled < count ? filled : count));

    entries.reserve(indexes.size());
    std::string text;
    for (int index : indexes)
        if (GetEntry(index, text))
            entries.push_back(text);
    return entries;
}

void CListBox::SelectAll() const
{
    if (m_window)
        SendMessageA(m_window, LB_SETSEL, TRUE, -1);
}

void CListBox::ResetContent() const
{
    if (m_window)
        SendMessageA(m_window, LB_RESETCONTENT, 0, 0);
}

void CListBox::AddSortedBatch(const char* texts, size_t size, int count) const
{
    if (!m_window)
        return;
    SendMessageA(m_window, WM_SETREDRAW, FALSE, 0);
    // Drawn again however the filling ends, an exception's way too.
    const CRedrawAtEnd redraw(m_window);
    SendMessageA(m_window, LB_INITSTORAGE, count, size);
    CSortedListAppender appender(m_window);
    const char* const end = texts + size;
    for (const char* entry = texts; entry < end; entry += std::strlen(entry) + 1)
        appender.Add(entry);
}
