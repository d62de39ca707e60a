#pragma once
// Writing a report beside the settings file and opening it.
#include <functional>
#include <optional>
#include <string>

#include "actions/ReportWriter.h"

// Creates or empties fileName in the folder of the settings file at
// settingsPath, lets write fill it and opens it with the application
// registered for its extension. Nothing once it is open; otherwise what to
// tell the user: "Unable to create file: %s" when the file cannot be created
// (nothing is written or opened), "Unable to write file: %s" and the
// platform's reason when a write or the close fails (the unfinished file is
// removed and not opened), or why it could not be opened (it stays written).
std::optional<std::string> WriteAndOpenReport(const char* settingsPath, const char* fileName,
                                              const std::function<void(IReportOutput&)>& write);
