#pragma once
// The main dialog's controls by the program's own identifiers, in names that
// read well in a test, and the groups the tests need.
#include <array>

#include "res/resource.h"

namespace SorvaneId
{
enum : int
{
    Browse = IDC_BROWSE,
    Folder = IDC_FOLDER,
    NamePattern = IDC_NAME_PATTERN,
    SmallerThan = IDC_SMALLER_THAN,
    LargerThan = IDC_LARGER_THAN,
    LargerThanUnits = IDC_LARGER_UNITS,
    SmallerThanUnits = IDC_SMALLER_UNITS,
    Results = IDC_RESULTS,
    TextForSearch = IDC_TEXT_FOR_SEARCH,
    SearchText = IDC_SEARCH_TEXT,
    Open = IDC_OPEN,
    Report = IDC_REPORT,
    Status = IDC_STATUS,
    BeforeDate = IDC_BEFORE_DATE,
    AfterDate = IDC_AFTER_DATE,
    UseBefore = IDC_USE_BEFORE,
    UseAfter = IDC_USE_AFTER,
    Delete = IDC_DELETE,
    Stop = IDC_STOP,
    ExcludePattern = IDC_EXCLUDE_PATTERN,
    IncludeHidden = IDC_INCLUDE_HIDDEN,
    MatchCase = IDC_MATCH_CASE,
    WholeWord = IDC_WHOLE_WORD,
    Progress = IDC_PROGRESS,
};

// Disabled while a search runs, enabled again when it ends.
constexpr std::array<int, 12> kQueryControls = {Folder,
                                                NamePattern,
                                                ExcludePattern,
                                                IncludeHidden,
                                                BeforeDate,
                                                AfterDate,
                                                UseBefore,
                                                UseAfter,
                                                SmallerThan,
                                                LargerThan,
                                                SmallerThanUnits,
                                                LargerThanUnits};
// Enabled only by a selection in the result list.
constexpr std::array<int, 4> kActionButtons = {Delete, Report, Open, TextForSearch};
} // namespace SorvaneId
