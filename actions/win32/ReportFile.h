#pragma once
// Writing a report beside the settings file, and opening it; any file
// written whole or not at all.
#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "actions/ReportWriter.h"

struct WrittenReport
{
    // The report file's full path.
    std::string path;
    // What to tell the user when the file was not written whole: "Unable to
    // create file: %s" (nothing was written), or "Unable to write file: %s"
    // and the platform's reason (the unfinished file was removed).
    std::optional<std::string> problem;
    // Stop came before the report was whole: the unfinished file was removed.
    bool stopped = false;
};

// Creates or empties fileName in the folder of the settings file at
// settingsPath and lets write fill it; once stop holds, nothing more is
// written.
WrittenReport WriteReport(const char* settingsPath, const char* fileName,
                          const std::function<void(IReportOutput&)>& write, const std::atomic<bool>& stop);

// Creates or empties the file at path (taken exactly as written) and lets
// write fill it, as WriteReport does.
WrittenReport WriteWholeFile(std::string path, const std::function<void(IReportOutput&)>& write,
                             const std::atomic<bool>& stop);

// Removes the report at path; true when it is gone.
bool RemoveReport(const std::string& path);

// Opens the report at path with the application registered for its
// extension. Nothing once it is open; otherwise why it could not be opened.
std::optional<std::string> OpenReport(const std::string& path);
