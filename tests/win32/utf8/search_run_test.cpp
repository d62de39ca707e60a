// The status text of a running search holds what the dialog's status line
// holds, cut between whole characters of this program's code page (UTF-8,
// as Sorvane's).
#include <gtest/gtest.h>

#include "search/win32/SearchRun.h"

namespace
{

TEST(CSearchStatus, HoldsItsCapacityCutBetweenWholeCharacters)
{
    // Six bytes and the NUL; "\xC3\xA9" is one character.
    CSearchStatus status(7);
    char text[260];
    const struct
    {
        const char* written;
        const char* held;
    } rows[] = {
        {"\\caf\xC3\xA9", "\\caf\xC3\xA9"},
        {"\\caf\xC3\xA9s", "\\caf\xC3\xA9"},
        {"\\cafe\xC3\xA9", "\\cafe"},
        {"", ""},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.written);
        status.Write(row.written);
        status.Read(text, sizeof text);
        EXPECT_STREQ(row.held, text);
    }

    // A reader's smaller buffer cuts the same way.
    status.Write("\\caf\xC3\xA9");
    status.Read(text, 6);
    EXPECT_STREQ("\\caf", text);
}

} // namespace
