// What the dialog does with the selected results, on real files, and the
// message boxes that tell the outcome.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ResultActions.h"
#include "app/SelectedPaths.h"
#include "support/FixtureTree.h"
#include "support/MessageBoxAnswerer.h"
#include "win32/result_window.h"

namespace
{

using Strings = std::vector<std::string>;

// The path of a settings file in folder.
std::string SettingsIn(const std::string& folder)
{
    return folder + "\\Sorvane.ini";
}

TEST(ReportSelectedFiles, QueriesTheSelectionAndNamesAReportThatCannotBeCreated)
{
    const CFixtureTree settings;
    const std::string settingsPath = SettingsIn(settings.PathOf("missing folder"));
    const CResultWindow window;
    window.Add({"a.txt"});
    window.SelectAll();
    const CMessageBoxAnswerer answerer;
    ReportSelectedFiles(GetSelectedPaths(window.List(), settings.Root().c_str()), settingsPath.c_str());
    EXPECT_EQ(Strings{"Unable to create file: " + (settings.PathOf("missing folder\\report.txt"))}, answerer.Texts());
}

} // namespace
