// Any text as a settings date, an option value, a unit, a size or columns'
// widths: no crash, widths read back as written, and the size bound agrees with a model written from the rule itself
// ("%llu" on the count, then a shift for the unit), not from the code.
#include <cstdint>
#include <string>
#include <vector>

#include "search/SizeBound.h"
#include "settings/SettingsValues.h"
#include "text/TextBuffer.h"

namespace
{

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

char FoldLetter(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// "KB", "MB", "GB" in any a-z case, as the whole text; anything else is bytes.
int ModelShift(const std::string& unit)
{
    if (unit.size() != 2 || FoldLetter(unit[1]) != 'B')
        return 0;
    switch (FoldLetter(unit[0]))
    {
    case 'K':
        return 10;
    case 'M':
        return 20;
    case 'G':
        return 30;
    default:
        return 0;
    }
}

bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// White space, an optional sign, then digits up to the first other
// character. A count beyond 64 bits is the largest value whatever the sign;
// a minus negates modulo 2^64; no digit at all means no bound (0). The
// shift drops the bits it pushes out.
uint64_t ModelBound(const std::string& size, const std::string& unit)
{
    size_t at = 0;
    while (at < size.size() && IsCSpace(size[at]))
        ++at;
    bool negative = false;
    if (at < size.size() && (size[at] == '+' || size[at] == '-'))
        negative = size[at++] == '-';
    const size_t firstDigit = at;
    uint64_t count = 0;
    bool outOfRange = false;
    for (; at < size.size() && size[at] >= '0' && size[at] <= '9'; ++at)
    {
        const unsigned digit = unsigned(size[at] - '0');
        if (count > (UINT64_MAX - digit) / 10)
            outOfRange = true;
        count = count * 10 + digit;
    }
    if (at == firstDigit)
        return 0;
    if (outOfRange)
        count = UINT64_MAX;
    else if (negative)
        count = 0 - count;
    return count << ModelShift(unit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string all(reinterpret_cast<const char*>(data), size);
    std::string text = all.c_str();
    std::string rest = text.size() < all.size() ? std::string(all.c_str() + text.size() + 1) : "";

    SettingsDate date{7, 7, 7};
    bool parsed = ParseSettingsDate(text.c_str(), date);
    size_t slashes = 0;
    for (char c : text)
        slashes += c == '/';
    Check(!parsed || slashes == 2);
    if (!parsed)
        Check(date.month == 7 && date.day == 7 && date.year == 7);

    OptionValue option = ParseOptionValue(text.c_str());
    Check(option == OptionValue::Other || text.size() >= 4);

    bool blank = IsBlank(text.c_str());
    Check(blank == (text.find_first_not_of(" \t") == std::string::npos));

    // Widths are either all there, each a sensible width, or none.
    const std::vector<int> widths = ParseColumnWidths(text.c_str(), 4);
    Check(widths.empty() || widths.size() == 4);
    for (const int width : widths)
        Check(width >= 1 && width <= 10000);
    Check(ParseColumnWidths(FormatColumnWidths(widths).c_str(), widths.size()) == widths);

    Check(UnitShift(rest.c_str()) == ModelShift(rest));
    Check(SizeBound(text.c_str(), rest.c_str()) == ModelBound(text, rest));
    return 0;
}
