#pragma once
// Full path of "Sorvane.ini", fixed once while the main dialog initialises
// (DetermineSettingsPath) and never changed afterwards; the reports are
// written into its folder. Empty ("") until then.
extern const char* g_pszSettingsPath;

// Finds the public documents folder, creates its "Sorvane" folder when
// missing and sets g_pszSettingsPath. Called once, on the UI thread.
void DetermineSettingsPath();
