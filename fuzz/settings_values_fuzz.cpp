// Any text as a settings date, an option value, a unit or a size: no crash,
// and the size bound agrees with the C library's own unsigned conversion.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "search/SizeBound.h"
#include "settings/SettingsValues.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

uint64_t ReferenceBound(const std::string& size, const std::string& unit)
{
    const char* text = size.c_str();
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text)
        return 0;
    return uint64_t(value) << UnitShift(unit.c_str());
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

    bool blank = IsBlankUnit(text.c_str());
    Check(blank == (text.find_first_not_of(" \t") == std::string::npos));

    int shift = UnitShift(rest.c_str());
    Check(shift == 0 || shift == 10 || shift == 20 || shift == 30);
    Check(SizeBound(text.c_str(), rest.c_str()) == ReferenceBound(text, rest));
    return 0;
}
