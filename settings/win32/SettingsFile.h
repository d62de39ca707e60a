#pragma once
// The main dialog's criteria in "Sorvane.ini" (section "CSorvaneDlg").
#include <windows.h>

#include "framework/DatePicker.h"

// Puts the file's values into the dialog's controls: texts as if typed (the
// edits report the change), "TRUE"/"FALSE" options, month/day/year dates,
// and "MB" for a blank unit. Missing keys read as empty. A file written in
// the legacy ANSI code page is first rewritten in UTF-8 (SettingsEncoding.h).
void LoadSettingsIntoDialog(HWND dialog, CDatePicker& before, CDatePicker& after);

// Writes all twelve keys from the controls, the dates as the pickers show them.
void SaveSettingsFromDialog(HWND dialog, const CDatePicker& before, const CDatePicker& after);
