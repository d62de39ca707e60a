#pragma once
// Where "Sorvane.ini" lives; the reports are written into its folder.
#include <string>

// The full path of "Sorvane.ini" in the "Sorvane" folder of the public
// documents folder, which is created when missing.
std::string DetermineSettingsPath();
