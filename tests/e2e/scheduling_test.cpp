// When searches start and when the settings are saved: one second after the
// last change, and only for the changes that count.
#include "SorvaneTest.h"

#include "driver/SorvaneControls.h"
#include "support/FixtureTree.h"

#include <functional>
#include <optional>

namespace
{
using namespace SorvaneId;

// The program's one-second timers, less what the clocks may round off.
constexpr Milliseconds kDebounceLessClockSteps(950);

class SchedulingTest : public SorvaneTest
{
protected:
    void SetUp() override
    {
        SorvaneTest::SetUp();
        m_tree.AddFile("a.txt", 50);
        m_tree.AddFile("b.log", 150);
        m_tree.AddFile("sub\\c.txt", 1000);
    }

    // Units in bytes, so that small sizes make a difference.
    std::unique_ptr<CSorvaneSession> Start(std::vector<SettingsEntry> extra = {}) const
    {
        std::vector<SettingsEntry> settings = {
            {"Directory", m_tree.Root()}, {"Filter", "*"}, {"LargerThanUnits", "Bytes"}, {"SmallerThanUnits", "Bytes"}};
        settings.insert(settings.end(), extra.begin(), extra.end());
        return StartWith(settings);
    }

    CFixtureTree m_tree;
};

struct TypingCase
{
    const char* name;
    int id;
    std::vector<std::string> keystrokes; // the field's text after each key
    std::vector<std::string> entries;    // the list after the one search
};

TEST_F(SchedulingTest, TypingStartsOneSearchASecondAfterTheLastKey)
{
    const std::string root = m_tree.Root();
    const TypingCase rows[] = {
        {"name filter", NamePattern, {"*", "*.", "*.t", "*.tx", "*.txt"}, {"a.txt", "sub\\c.txt"}},
        {"folder", Folder, {root + "\\", root + "\\s", root + "\\su", root + "\\sub"}, {"c.txt"}},
        {"smaller than", SmallerThan, {"1", "10", "100"}, {"a.txt"}},
        {"larger than", LargerThan, {"1", "10", "100"}, {"b.log", "sub\\c.txt"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        RemoveSettings();
        const auto session = Start();
        session->MarkStatus();
        // Measured from before each key, that is from before the program
        // arms its timer: a slower machine only makes the time longer.
        CStopwatch sinceLastKey;
        for (size_t key = 0; key < row.keystrokes.size(); ++key)
        {
            const std::string& text = row.keystrokes[key];
            sinceLastKey = CStopwatch();
            session->Dialog().SetText(row.id, text);
            // Keys 300 ms apart, as a user types: a search may start only a
            // full second after a key.
            const bool started = WaitUntil([&] { return !session->StatusMarked(); }, Milliseconds(300));
            EXPECT_TRUE(!started || sinceLastKey.Elapsed() >= kDebounceLessClockSteps)
                << "a search started while typing, after " << text;
            // A loaded machine may space the keys by a second or more: that
            // search is rightly started, and the one after the last key is
            // still to come.
            if (started && key + 1 < row.keystrokes.size())
            {
                ASSERT_TRUE(session->WaitForIdle());
                session->MarkStatus();
            }
        }
        ASSERT_TRUE(WaitUntil([&] { return !session->StatusMarked(); }, Milliseconds(5000)));
        EXPECT_GE(sinceLastKey.Elapsed(), kDebounceLessClockSteps);
        ASSERT_TRUE(session->WaitForIdle());
        EXPECT_EQ(session->Entries(), row.entries);

        session->MarkStatus();
        EXPECT_TRUE(session->WaitPastArmedTimers());
        EXPECT_TRUE(session->StatusMarked()) << "a second search started";
    }
}

// What a change set in motion, measured from it: watched until what is
// expected has been seen.
struct Observed
{
    std::optional<long long> searchStartedMs;
    std::optional<long long> savedMs;
};

// watch runs from before the change, so that the times cannot come out short
// on a slow machine.
Observed Observe(const CSorvaneSession& session, const CStopwatch& watch, const std::function<bool()>& saved,
                 bool searchExpected, bool saveExpected)
{
    Observed observed;
    WaitUntil(
        [&] {
            if (!observed.searchStartedMs && !session.StatusMarked())
                observed.searchStartedMs = watch.Elapsed().count();
            if (!observed.savedMs && saved())
                observed.savedMs = watch.Elapsed().count();
            return (!searchExpected || observed.searchStartedMs) && (!saveExpected || observed.savedMs);
        },
        Milliseconds(10000));
    return observed;
}

struct ChangeCase
{
    const char* name;
    std::vector<SettingsEntry> settings; // besides the tree's
    std::function<void(const CDialogDriver&)> change;
    std::string key;                       // the setting that the change concerns
    std::optional<std::string> savedValue; // nothing: the change is not saved
    bool startsSearch;
};

// A user's click on the month of a date picker, then the Up key: the date
// moves one month on and the picker reports the change.
void NextMonth(const CDialogDriver& dialog, int picker)
{
    dialog.PostClickAt(picker, {6, 5});
    dialog.PostKey(picker, VK_UP);
}

// A key typed over the field's whole text, which it always changes: the field
// takes no more characters than it shows.
void TypeIntoUnits(const CDialogDriver& dialog)
{
    const std::string before = dialog.Text(LargerThanUnits);
    HWND edit = dialog.ComboEdit(LargerThanUnits);
    dialog.Send(edit, EM_SETSEL, 0, -1);
    dialog.PostChars(edit, before == "K" ? "B" : "K");
    EXPECT_TRUE(WaitUntil([&] { return dialog.Text(LargerThanUnits) != before; }, Milliseconds(10000)))
        << "the typed key did not reach the field: " << before << " -> " << dialog.Text(LargerThanUnits);
}

TEST_F(SchedulingTest, EachKindOfChangeArmsItsOwnTimers)
{
    const ChangeCase rows[] = {
        {"name filter edited",
         {},
         [](const CDialogDriver& d) { d.SetText(NamePattern, "*.log"); },
         "Filter",
         std::nullopt,
         true},
        {"exclusions edited",
         {},
         [](const CDialogDriver& d) { d.SetText(ExcludePattern, "*.tmp"); },
         "Exclude",
         std::nullopt,
         true},
        {"unit chosen from the list",
         {},
         [](const CDialogDriver& d) { d.ChooseComboItem(LargerThanUnits, 1); },
         "LargerThanUnits",
         std::nullopt,
         true},
        {"unit typed into the combo box's field", {}, TypeIntoUnits, "LargerThanUnits", std::nullopt, false},
        {"search text edited",
         {},
         [](const CDialogDriver& d) { d.SetText(SearchText, "needle"); },
         "SearchText",
         "needle",
         false},
        {"Before checked", {}, [](const CDialogDriver& d) { d.Click(UseBefore); }, "UseBefore", "TRUE", true},
        {"After checked", {}, [](const CDialogDriver& d) { d.Click(UseAfter); }, "UseAfter", "TRUE", true},
        {"Hidden and system checked",
         {},
         [](const CDialogDriver& d) { d.Click(IncludeHidden); },
         "IncludeHidden",
         "TRUE",
         true},
        {"After unchecked",
         {{"UseAfter", "TRUE"}, {"After", "1/1/2000"}},
         [](const CDialogDriver& d) { d.Click(UseAfter); },
         "UseAfter",
         "FALSE",
         true},
        {"Before date changed while unchecked",
         {{"Before", "7/28/2023"}},
         [](const CDialogDriver& d) { NextMonth(d, BeforeDate); },
         "Before",
         "8/28/2023",
         false},
        {"Before date changed while checked",
         {{"UseBefore", "TRUE"}, {"Before", "7/28/2023"}},
         [](const CDialogDriver& d) { NextMonth(d, BeforeDate); },
         "Before",
         "8/28/2023",
         true},
        {"After date changed while checked",
         {{"UseAfter", "TRUE"}, {"After", "1/28/2000"}},
         [](const CDialogDriver& d) { NextMonth(d, AfterDate); },
         "After",
         "2/28/2000",
         true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        RemoveSettings();
        const auto session = Start(row.settings);
        const auto storedBefore = ReadSetting(row.key);
        session->MarkStatus();
        const CStopwatch sinceChange;
        row.change(session->Dialog());
        if (!row.startsSearch && !row.savedValue)
        {
            // A change that arms no timer leaves nothing to wait for: a timer
            // that it armed fires before a timer of the other kind armed
            // after it (rearming one of the same kind would hide it). A save
            // alone first, for the search...
            EXPECT_TRUE(session->WaitPastArmedTimers());
            EXPECT_TRUE(session->StatusMarked()) << "a search started";
            // ...then, the change made again, a search alone, for the save.
            const auto storedNow = ReadSetting(row.key);
            row.change(session->Dialog());
            session->Dialog().SetText(NamePattern, "*.lo");
            ASSERT_TRUE(session->WaitForSearchSinceMark());
            EXPECT_EQ(ReadSetting(row.key), storedNow) << "saved";
            continue;
        }
        const auto saved = [&] {
            const auto stored = ReadSetting(row.key);
            return row.savedValue ? stored == row.savedValue : stored != storedBefore;
        };
        const Observed observed = Observe(*session, sinceChange, saved, row.startsSearch, row.savedValue.has_value());
        // What was not seen yet: the timer that the change would have armed
        // falls due before one armed now (a save alone for the search text,
        // a search alone for the name filter).
        if (row.savedValue && !row.startsSearch)
        {
            EXPECT_TRUE(session->WaitPastArmedTimers());
        }
        if (row.startsSearch && !row.savedValue && observed.searchStartedMs)
        {
            ASSERT_TRUE(session->WaitForIdle());
            session->MarkStatus();
            session->Dialog().SetText(NamePattern, "*.lo");
            ASSERT_TRUE(session->WaitForSearchSinceMark());
        }

        if (row.startsSearch)
        {
            ASSERT_TRUE(observed.searchStartedMs.has_value()) << "no search started";
            EXPECT_GE(*observed.searchStartedMs, kDebounceLessClockSteps.count());
        }
        else
        {
            EXPECT_FALSE(observed.searchStartedMs.has_value() || !session->StatusMarked()) << "a search started";
        }
        if (row.savedValue)
        {
            ASSERT_TRUE(observed.savedMs.has_value()) << "not saved:\n" << ReadSettingsText().value_or("(no file)");
            EXPECT_GE(*observed.savedMs, kDebounceLessClockSteps.count());
        }
        else
        {
            EXPECT_FALSE(observed.savedMs.has_value() || saved()) << "saved: " << ReadSetting(row.key).value_or("");
        }
    }
}
} // namespace
