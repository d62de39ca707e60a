#pragma once
// What a search is asked for, read from the main dialog's controls.
#include <windows.h>

#include "framework/DatePicker.h"
#include "search/SearchFilter.h"
#include "text/TextBuffer.h"

// The size bounds from the size fields and their units, and each date bound
// from its picker when its check box is checked; an unchecked date keeps
// its old value in criteria. Missing controls count as empty or unchecked.
void ReadSearchCriteria(HWND dialog, const CDatePicker& before, const CDatePicker& after,
                        SearchCriteria& criteria);

// The whole text of a control; empty without the control.
CTextBuffer ReadWholeText(HWND control);
