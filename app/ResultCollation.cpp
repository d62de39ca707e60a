/*
 * Widens both texts to UTF-16 and has the user's locale order them with case ignored.
 */
#include "app/ResultCollation.h"

#include <windows.h>

namespace
{

// text widened from the process's code page into wide; empty when it does
// not convert.
void Widen(std::string_view text, std::wstring& wide)
{
    // The text's byte count is room enough for its UTF-16 form; the second resize cuts off what
    // was not needed.
    wide.resize(text.size());
    const int length =
        text.empty()
            ? 0
            : MultiByteToWideChar(
                  CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()));
    wide.resize(length > 0 ? static_cast<size_t>(length) : 0);
}

} // namespace

int CListBoxCollation::Compare(std::string_view a, std::string_view b) const
{
    Widen(a, m_a);
    Widen(b, m_b);
    const int order = CompareStringW(LOCALE_USER_DEFAULT,
                                     NORM_IGNORECASE,
                                     m_a.data(),
                                     static_cast<int>(m_a.size()),
                                     m_b.data(),
                                     static_cast<int>(m_b.size()));
    // CompareStringW gives 1, 2 or 3, so a smaller a yields 1 - 2 = -1; its failure, 0, counts as
    // equal.
    return order == 0 ? 0 : order - CSTR_EQUAL;
}
