#pragma once
// The order of the result list's texts: as a sorting list box of the user's
// locale orders them (the locale's comparison with case ignored), so that
// the list without a chosen column reads as it always has.
#include <string>
#include <string_view>

#include "search/ResultOrder.h"

class CListBoxCollation : public ITextCollation
{
public:
    int Compare(std::string_view a, std::string_view b) const override;

private:
    // Reused for every comparison: a sort makes millions of them.
    mutable std::wstring m_a;
    mutable std::wstring m_b;
};
