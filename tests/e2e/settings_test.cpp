// The settings file as a user meets it: what the dialog shows at start, and
// what the program writes back and when.
#include "SorvaneTest.h"

#include "driver/SorvaneControls.h"
#include "support/FixtureTree.h"

#include <optional>

namespace
{
using namespace SorvaneId;

// Starts the program on a settings file written beforehand, or on none, and checks both
// directions: what the dialog shows, and what the program writes back and when. A file has to be
// written before the session is created, because the values are read at start. The table of stored
// values feeds two checks, one on the controls and one on the saved file, whose expected content
// is derived from the same row. Where a test must show that no save happened, it waits for a later
// event instead of a fixed time.
class SettingsTest : public SorvaneTest
{
};

// Checks date and time against a stored date. Without one it compares the day alone, because the
// time at which the picker was created is not known here.
void ExpectPickerOn(const CDialogDriver& dialog, int id, const std::optional<SYSTEMTIME>& expected)
{
    SCOPED_TRACE("picker " + std::to_string(id));
    const SYSTEMTIME shown = dialog.Date(id);
    if (expected)
    {
        EXPECT_TRUE(SameDateAndTime(shown, *expected)) << PrintTime(shown);
    }
    else // a picker without a stored date keeps the day of its creation
    {
        EXPECT_TRUE(SameDay(shown, Today())) << PrintTime(shown);
    }
}

TEST_F(SettingsTest, FirstStartWithoutAFileShowsDefaultsAndWritesEveryKeyASecondLater)
{
    RemoveSettings(/*removeFolder=*/true);
    // From before the start, that is before the program arms its timer: a
    // slower machine only makes the time longer.
    const CStopwatch sinceStart;
    CSorvaneSession session;
    const CDialogDriver& dialog = session.Dialog();

    EXPECT_EQ(GetFileAttributesA(SettingsFolder().c_str()) & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY)
        << "the settings folder is created at start";
    EXPECT_FALSE(ReadSettingsText().has_value()) << "nothing is written before the timer fires";
    for (int id : {Stop, TextForSearch, Open, Report, Delete})
        EXPECT_FALSE(dialog.IsEnabled(id)) << "control " << id;
    for (int id : {Folder, NamePattern, ExcludePattern, SmallerThan, LargerThan, SearchText})
        EXPECT_EQ(dialog.Text(id), "") << "control " << id;
    for (int id : {LargerThanUnits, SmallerThanUnits})
    {
        EXPECT_EQ(dialog.Text(id), "MB") << "control " << id;
        EXPECT_EQ(dialog.ComboItems(id), (std::vector<std::string>{"Bytes", "KB", "MB", "GB"})) << "control " << id;
    }
    EXPECT_FALSE(dialog.IsChecked(UseBefore));
    EXPECT_FALSE(dialog.IsChecked(UseAfter));
    EXPECT_FALSE(dialog.IsChecked(IncludeHidden));
    EXPECT_TRUE(dialog.IsChecked(MatchCase));
    EXPECT_FALSE(dialog.IsChecked(WholeWord));
    ExpectPickerOn(dialog, BeforeDate, std::nullopt);
    ExpectPickerOn(dialog, AfterDate, std::nullopt);

    // The save replaces the file whole: every key appears at once.
    ASSERT_TRUE(WaitUntil([] { return ReadSettingsText().has_value(); }, Milliseconds(10000)));
    // The limit of 950 ms lets the save be seen a little before the full second without failing; a
    // save made at once would still be caught.
    EXPECT_GE(sinceStart.Elapsed(), Milliseconds(950)) << "saved about one second after the start, not at once";
    // The pickers hold the day of their creation, and the save writes that day even though both
    // date options are off.
    const std::string today = DateText(Today());
    // Compared entry by entry in sequence, so the order of the keys in the file counts as well as
    // their values.
    const std::vector<SettingsEntry> expected = {
        {"Directory", ""},
        {"Filter", ""},
        {"LargerThan", ""},
        {"SmallerThan", ""},
        {"LargerThanUnits", "MB"},
        {"SmallerThanUnits", "MB"},
        {"SearchText", ""},
        {"RecursiveSearch", "FALSE"},
        {"UseBefore", "FALSE"},
        {"UseAfter", "FALSE"},
        {"Before", today},
        {"After", today},
        {"Exclude", ""},
        {"IncludeHidden", "FALSE"},
        {"MatchCase", "TRUE"},
        {"WholeWord", "FALSE"},
        // The result list: in path order, its columns as wide as at first.
        {"SortColumn", ""},
        {"SortDescending", "FALSE"},
        {"ColumnWidths", "200,240,90,130"},
    };
    EXPECT_EQ(ReadSettings(), expected);
    EXPECT_EQ(ReadSettingsText()->rfind("[CSorvaneDlg]\r\n", 0), 0u) << *ReadSettingsText();
}

// One start per row: the stored values, what the dialog must show, and what
// the save after the start must write back.
struct StoredValuesCase
{
    const char* name;
    // Written as it stands; a row may leave keys out, and the options concerned must then show
    // their defaults.
    std::vector<SettingsEntry> stored;
    // Names the fields expected to hold text. A control left out is expected to be empty.
    std::vector<std::pair<int, std::string>> texts;
    bool useBefore;
    bool useAfter;
    std::optional<SYSTEMTIME> before; // nothing: the picker keeps today
    std::optional<SYSTEMTIME> after;
    bool includeHidden;
    bool matchCase;
    bool wholeWord;
};

// Works from the dialog's expected state, not from row.stored, so the save must bring the file
// into normal form: "true" becomes TRUE, blank units become MB, and a refused date such as
// 28.07.2023 becomes today's.
std::vector<SettingsEntry> ExpectedSave(const StoredValuesCase& row)
{
    auto text = [&](int id) {
        for (const auto& [control, value] : row.texts)
        {
            if (control == id)
                return value;
        }
        return std::string();
    };
    // RecursiveSearch is FALSE here even for the row that stores TRUE. The sort and column values
    // are constants because no row stores them; a row that did would need fields of its own in the
    // struct.
    return {
        {"Directory", text(Folder)},
        {"Filter", text(NamePattern)},
        {"LargerThan", text(LargerThan)},
        {"SmallerThan", text(SmallerThan)},
        {"LargerThanUnits", text(LargerThanUnits)},
        {"SmallerThanUnits", text(SmallerThanUnits)},
        {"SearchText", text(SearchText)},
        {"RecursiveSearch", "FALSE"},
        {"UseBefore", row.useBefore ? "TRUE" : "FALSE"},
        {"UseAfter", row.useAfter ? "TRUE" : "FALSE"},
        {"Before", DateText(row.before.value_or(Today()))},
        {"After", DateText(row.after.value_or(Today()))},
        {"Exclude", text(ExcludePattern)},
        {"IncludeHidden", row.includeHidden ? "TRUE" : "FALSE"},
        {"MatchCase", row.matchCase ? "TRUE" : "FALSE"},
        {"WholeWord", row.wholeWord ? "TRUE" : "FALSE"},
        {"SortColumn", ""},
        {"SortDescending", "FALSE"},
        {"ColumnWidths", "200,240,90,130"},
    };
}

TEST_F(SettingsTest, StartShowsTheStoredValuesAndTheSaveWritesThemBack)
{
    const std::string longText = [] {
        std::string text;
        // The running length is part of each piece, "invoice 0;", "invoice 10;", "invoice 21;" and
        // so on, so a text cut or joined in the wrong place would not compare equal. Of the 2000
        // characters the dialog and the save are expected to keep the first 1022.
        while (text.size() < 2000)
            text += "invoice " + std::to_string(text.size()) + ";";
        return text.substr(0, 2000);
    }();
    // Options accept true in either letter case (tRuE) but not yes or 1. A refused or absent
    // option takes its default, which is on for MatchCase: "no" leaves it ticked. Dates must be
    // month/day/year, so 13/1/2023 fails on its month and 7/28/2023/ on its closing slash; the
    // picker then keeps today, even with UseAfter on. A unit outside the drop-down's list, such as
    // TB, is kept as text.
    const StoredValuesCase rows[] = {
        {"values and the accepted forms",
         {{"Directory", "Z:\\no\\such\\folder"},
          {"Filter", "*.txt"},
          {"LargerThan", "2"},
          {"SmallerThan", "10"},
          {"LargerThanUnits", "KB"},
          {"SmallerThanUnits", "TB"},
          {"SearchText", longText},
          {"RecursiveSearch", "TRUE"},
          {"UseBefore", "true"},
          {"UseAfter", "TRUE"},
          {"Before", "7/28/2023"},
          {"After", "1/1/2023"},
          {"Exclude", "*.tmp; node_modules"},
          {"IncludeHidden", "true"},
          {"MatchCase", "false"},
          {"WholeWord", "TRUE"}},
         {{Folder, "Z:\\no\\such\\folder"},
          {NamePattern, "*.txt"},
          {ExcludePattern, "*.tmp; node_modules"},
          {LargerThan, "2"},
          {SmallerThan, "10"},
          {LargerThanUnits, "KB"},
          {SmallerThanUnits, "TB"},
          {SearchText, longText.substr(0, 1022)}},
         true,
         true,
         MakeTime(2023, 7, 28),
         MakeTime(2023, 1, 1),
         true,
         false,
         true},
        // A file of the program before exclusions, hidden files and the text
        // search's options: without their keys.
        {"refused options and dates, blank units",
         {{"Directory", ""},
          {"Filter", ""},
          {"LargerThan", ""},
          {"SmallerThan", ""},
          {"LargerThanUnits", " \t \t"},
          {"SmallerThanUnits", ""},
          {"SearchText", ""},
          {"RecursiveSearch", "FALSE"},
          {"UseBefore", "yes"},
          {"UseAfter", "1"},
          {"Before", "28.07.2023"},
          {"After", "7/28/2023/"}},
         {{LargerThanUnits, "MB"}, {SmallerThanUnits, "MB"}},
         false,
         false,
         std::nullopt,
         std::nullopt,
         false,
         true,
         false},
        {"letter case of options, dates that are no month/day/year",
         {{"Directory", ""},
          {"Filter", ""},
          {"LargerThan", ""},
          {"SmallerThan", ""},
          {"LargerThanUnits", "Bytes"},
          {"SmallerThanUnits", "GB"},
          {"SearchText", ""},
          {"RecursiveSearch", "FALSE"},
          {"UseBefore", "False"},
          {"UseAfter", "tRuE"},
          {"Before", "2023-07-28"},
          {"After", "13/1/2023"},
          {"Exclude", ""},
          {"IncludeHidden", "yes"},
          {"MatchCase", "no"},
          {"WholeWord", "1"}},
         {{LargerThanUnits, "Bytes"}, {SmallerThanUnits, "GB"}},
         false,
         true,
         std::nullopt,
         std::nullopt,
         false,
         true,
         false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        WriteSettings(row.stored);
        CSorvaneSession session;
        const CDialogDriver& dialog = session.Dialog();
        for (int id : {Folder,
                       NamePattern,
                       ExcludePattern,
                       LargerThan,
                       SmallerThan,
                       LargerThanUnits,
                       SmallerThanUnits,
                       SearchText})
        {
            std::string expected;
            // The last match wins here and the first in ExpectedSave, so a row must name a control
            // at most once for the two to agree.
            for (const auto& [control, value] : row.texts)
                expected = control == id ? value : expected;
            EXPECT_EQ(dialog.Text(id), expected) << "control " << id;
        }
        EXPECT_EQ(dialog.IsChecked(UseBefore), row.useBefore);
        EXPECT_EQ(dialog.IsChecked(UseAfter), row.useAfter);
        EXPECT_EQ(dialog.IsChecked(IncludeHidden), row.includeHidden);
        EXPECT_EQ(dialog.IsChecked(MatchCase), row.matchCase);
        EXPECT_EQ(dialog.IsChecked(WholeWord), row.wholeWord);
        ExpectPickerOn(dialog, BeforeDate, row.before);
        ExpectPickerOn(dialog, AfterDate, row.after);

        const auto expectedSave = ExpectedSave(row);
        // The file holds the stored values until the save about a second after the start, so it is
        // read again until the whole of it equals the expected one.
        EXPECT_TRUE(WaitUntil([&] { return ReadSettings() == expectedSave; }, Milliseconds(10000)))
            << "saved:\n"
            << ReadSettingsText().value_or("(no file)");
    }
}

TEST_F(SettingsTest, FolderChangesReachTheFileOnlyWithTheNextSaveForAnotherReason)
{
    const CFixtureTree first;
    const CFixtureTree second;
    const auto session = StartWith({{"Directory", first.Root()}, {"Filter", "*"}});
    const CDialogDriver& dialog = session->Dialog();

    session->MarkStatus();
    dialog.SetText(Folder, second.Root());
    ASSERT_TRUE(session->WaitForSearchSinceMark()) << "a folder change starts a search";
    // A save armed with the folder change would fall due before the search
    // that a filter change arms now, which saves nothing.
    session->MarkStatus();
    dialog.SetText(NamePattern, "*.*");
    ASSERT_TRUE(session->WaitForSearchSinceMark());
    EXPECT_EQ(ReadSetting("Directory"), first.Root());

    // A change of the search text does arm a save, and that save writes the other values too.
    dialog.SetText(SearchText, "needle");
    EXPECT_TRUE(WaitUntil([&] { return ReadSetting("SearchText") == "needle"; }, Milliseconds(5000)));
    // Read without another wait: the save replaces the file whole, so the new folder is there
    // together with the new search text.
    EXPECT_EQ(ReadSetting("Directory"), second.Root());
}

// A click of either option of the text search is saved a second later, as a
// change of the search text is, and the next start shows it.
TEST_F(SettingsTest, TheTextSearchOptionsAreSavedAfterAClickAndShownAtTheNextStart)
{
    const CFixtureTree folder;
    {
        // The inner block ends this session before the next start, which then reads the file left
        // behind.
        const auto session = StartWith({{"Directory", folder.Root()}, {"Filter", "*"}});
        EXPECT_EQ(ReadSetting("MatchCase"), "TRUE");
        session->Dialog().Click(MatchCase);
        // Waiting between the clicks gives each one a save of its own; otherwise one save could
        // cover both.
        EXPECT_TRUE(WaitUntil([] { return ReadSetting("MatchCase") == "FALSE"; }, Milliseconds(5000)));
        session->Dialog().Click(WholeWord);
        EXPECT_TRUE(WaitUntil([] { return ReadSetting("WholeWord") == "TRUE"; }, Milliseconds(5000)));
        EXPECT_EQ(ReadSetting("MatchCase"), "FALSE");
    }
    const CSorvaneSession next;
    EXPECT_FALSE(next.Dialog().IsChecked(MatchCase));
    EXPECT_TRUE(next.Dialog().IsChecked(WholeWord));
}
} // namespace
