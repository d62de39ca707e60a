#pragma once
// The main dialog's controls by identifier, and the groups the tests need.
#include <array>

namespace SorvaneId
{
enum : int
{
    Browse = 1000,
    Folder = 1001,
    NameFilter = 1002,
    SmallerThan = 1003,
    LargerThan = 1004,
    LargerThanUnits = 1005,
    SmallerThanUnits = 1006,
    Results = 1008,
    TextForSearch = 1009,
    SearchText = 1010,
    Open = 1011,
    Report = 1012,
    Status = 1013,
    BeforeDate = 1014,
    AfterDate = 1015,
    UseBefore = 1016,
    UseAfter = 1017,
    Delete = 1018,
    Stop = 1019,
};

// Disabled while a search runs, enabled again when it ends.
constexpr std::array<int, 10> kCriterionControls = {Folder,   NameFilter, BeforeDate,       AfterDate,
                                                    UseBefore, UseAfter,  SmallerThan,      LargerThan,
                                                    SmallerThanUnits, LargerThanUnits};
// Enabled only by a selection in the result list.
constexpr std::array<int, 4> kActionButtons = {Delete, Report, Open, TextForSearch};
} // namespace SorvaneId
