/*
 * Puts text on the clipboard as UTF-16. The text is widened and copied to global memory before the
 * clipboard is opened, so a failure there leaves the old contents alone and other programs are
 * kept out only briefly.
 */
#include "framework/ui/Clipboard.h"

#include "framework/system/GlobalMemory.h"
#include "framework/system/WideText.h"

namespace
{

// Another program (a clipboard viewer, Wine's X11 bridge) may hold the
// clipboard open for a moment.
constexpr int kOpenAttempts = 10;
// Ten attempts have nine pauses between them, so the calling thread sleeps for about 180 ms before
// giving up.
constexpr DWORD kOpenRetryMs = 20;

class COpenClipboard
{
public:
    explicit COpenClipboard(HWND owner)
    {
        for (int attempt = 0; attempt < kOpenAttempts && !m_open; ++attempt)
        {
            if (attempt > 0)
                Sleep(kOpenRetryMs);
            m_open = OpenClipboard(owner) != FALSE;
        }
    }
    ~COpenClipboard()
    {
        if (m_open)
            CloseClipboard();
    }
    COpenClipboard(const COpenClipboard&) = delete;
    COpenClipboard& operator=(const COpenClipboard&) = delete;

    explicit operator bool() const { return m_open; }

private:
    bool m_open = false;
};

} // namespace

bool PutTextOnClipboard(HWND owner, const std::string& text)
{
    std::wstring wide;
    if (!AnsiToWideExactly(text, wide))
        return false;
    // The extra unit carries the NUL that ends CF_UNICODETEXT data.
    UniqueGlobalMemory memory = CopyToGlobalMemory(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    if (!memory)
        return false;

    const COpenClipboard clipboard(owner);
    if (!clipboard || !EmptyClipboard())
        return false;
    // On failure the block still belongs to memory, which frees it on return.
    if (!SetClipboardData(CF_UNICODETEXT, memory.get()))
        return false;
    // The clipboard owns it now.
    memory.release();
    return true;
}
