#include "search/win32/ResultBatch.h"

#include "framework/AnsiText.h"

#include <cstring>
#include <utility>

namespace {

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
        if (m_hasLast && CompareStringW(m_locale, NORM_IGNORECASE, m_last.c_str(), -1, wide.c_str(), -1) ==
                              CSTR_LESS_THAN)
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

} // namespace

void AddBatchToList(HWND list, const ResultBatch& batch)
{
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_INITSTORAGE, batch.count, batch.texts.size());
    CSortedListAppender appender(list);
    const char* const end = batch.texts.data() + batch.texts.size();
    for (const char* entry = batch.texts.data(); entry < end; entry += std::strlen(entry) + 1)
        appender.Add(entry);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}
