// The dialog from the keyboard: every label and button has an access key of
// its own, Alt and the key move to the field or press the button, and Tab
// goes through the controls in the order of the layout.
#include "ActionsTest.h"

#include "driver/HeldWalk.h"
#include "driver/RealInput.h"
#include "driver/TopWindows.h"

#include <cctype>
#include <map>
#include <set>

namespace
{
using namespace SorvaneId;

class KeyboardTest : public ActionsTest
{
protected:
    // The dialog's control that has the focus: the combo box for the edit
    // inside it. 0 when the focus is elsewhere.
    static int FocusedControl(const CSorvaneSession& session)
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        HWND dialog = session.Dialog().Window();
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) || !info.hwndFocus)
            return 0;
        HWND control = info.hwndFocus;
        while (control && GetParent(control) != dialog)
            control = GetParent(control);
        return control ? GetDlgCtrlID(control) : 0;
    }

    static bool WaitForFocusOn(const CSorvaneSession& session, int id)
    {
        return WaitUntil([&] { return FocusedControl(session) == id; }, Milliseconds(5000));
    }

    // A real click into a field makes the dialog the one that the keyboard
    // speaks to, with the focus there.
    static void ClickInto(const CSorvaneSession& session, int field)
    {
        const RECT area = ClientRectOnScreen(session.Dialog().Item(field));
        ClickOnScreen({area.left + 5, (area.top + area.bottom) / 2});
        if (!WaitForFocusOn(session, field))
            throw CDriverError("the click gave control " + std::to_string(field) + " no focus");
    }

    static void PressAlt(char key) { PressKeys({VK_MENU, static_cast<WORD>(key)}); }
};

// The letter after a single "&", upper case; 0 when there is none.
char AccessKey(const std::string& text)
{
    for (size_t at = 0; at + 1 < text.size(); ++at)
    {
        if (text[at] != '&')
            continue;
        if (text[at + 1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(text[at + 1])));
        ++at;
    }
    return 0;
}

// The shell's drop-down of suggestions: a visible top-level window of the
// program holding the list. Wine shows a "Static" window with an owner-drawn
// "ListBox" that keeps no texts (and answers LB_GETCOUNT from another process
// with 1); Windows an "Auto-Suggest Dropdown" with a "SysListView32". The
// list, or nullptr while none is shown.
HWND SuggestionList(DWORD pid)
{
    struct Search
    {
        DWORD pid;
        HWND list = nullptr;
    } search{pid};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != search.pid || !IsWindowVisible(window))
                return TRUE;
            for (const ChildWindow& child : ChildWindows(window))
            {
                if ((child.className == "ListBox" || child.className == "SysListView32") &&
                    IsWindowVisible(child.window))
                    search.list = child.window;
            }
            return search.list ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.list;
}

TEST_F(KeyboardTest, EveryLabelAndButtonHasAnAccessKeyOfItsOwn)
{
    CFixtureTree tree;
    tree.AddFile("a.txt");
    const auto session = StartOn(tree.Root());
    std::map<char, std::string> owners;
    int named = 0;
    for (const ChildWindow& child : ChildWindows(session->Dialog().Window()))
    {
        if (child.text.empty() || (child.className != "Button" && child.className != "Static"))
            continue;
        // The status line shows texts as they are: no access key there.
        if (child.className == "Static" && (GetWindowLongA(child.window, GWL_STYLE) & SS_NOPREFIX))
            continue;
        ++named;
        SCOPED_TRACE(child.text);
        const char key = AccessKey(child.text);
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(key))) << "no access key";
        const auto [owner, added] = owners.emplace(key, child.text);
        EXPECT_TRUE(added) << "the key of " << owner->second;
    }
    // Labels of the query, its check boxes, the actions' buttons, Browse, Stop.
    EXPECT_GE(named, 15);
}

TEST_F(KeyboardTest, AltAndALettersKeyMovesToItsFieldOrTogglesItsCheckBox)
{
    const struct
    {
        char key;
        int focused;
        bool toggles; // a check box: the key clicks it
    } rows[] = {
        {'N', NamePattern, false},
        {'X', ExcludePattern, false},
        {'L', LargerThan, false},
        {'M', SmallerThan, false},
        {'C', MatchCase, true},
        {'W', WholeWord, true},
        {'E', UseBefore, true},
        {'A', UseAfter, true},
        {'H', IncludeHidden, true},
    };
    CFixtureTree tree;
    tree.AddFile("a.txt");
    const auto session = StartOn(tree.Root());
    ClickInto(*session, Folder);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string("Alt+") + row.key);
        const bool wasChecked = row.toggles && session->Dialog().IsChecked(row.focused);
        PressAlt(row.key);
        EXPECT_TRUE(WaitForFocusOn(*session, row.focused)) << "focus on " << FocusedControl(*session);
        if (row.toggles)
        {
            EXPECT_NE(session->Dialog().IsChecked(row.focused), wasChecked);
            // A search may follow, and the query's fields are disabled while it runs.
            ASSERT_TRUE(session->WaitForSettled());
        }
    }
}

TEST_F(KeyboardTest, AltAndAButtonsKeyPressesIt)
{
    CFixtureTree tree;
    tree.AddFile("a.txt");
    const auto session = StartOn(tree.Root());
    Select(*session, {"a.txt"});
    ClickInto(*session, Folder);

    // Browse opens the folder dialog.
    PressAlt('B');
    HWND picker = WaitForDialogWindow(session->Process().Id(), "Browse for Folder", Milliseconds(10000));
    ASSERT_TRUE(picker) << "no folder dialog";
    PostMessageA(GetDlgItem(picker, IDCANCEL), BM_CLICK, 0, 0);
    // The folder dialog has gone and given the dialog back, and with it the
    // keyboard: a click before the dialog is active again may only activate it.
    HWND dialog = session->Dialog().Window();
    ASSERT_TRUE(
        WaitUntil([&] { return !IsWindow(picker) && IsWindowEnabled(dialog) && GetForegroundWindow() == dialog; },
                  Milliseconds(10000)));

    // Delete asks first; No leaves the file. The keyboard speaks to the
    // dialog again, its focus on Browse.
    ASSERT_TRUE(WaitForFocusOn(*session, Browse));
    PressAlt('D');
    EXPECT_EQ(AnswerNextBox(*session, IDNO), "Are you sure that you want to permenantly delete 1 files");
    EXPECT_TRUE(FileExists(tree.PathOf("a.txt")));
}

TEST_F(KeyboardTest, AltSStopsTheRunningSearch)
{
    CFixtureTree tree;
    const std::vector<std::string> files = AddHeldWalkFiles(tree);
    WriteSettings({{"Directory", tree.Root()}, {"Filter", "*"}});
    const CSorvaneSession session(StartHeldWalkHost(tree.Root()));
    const CHeldWalk held(session.Process().Id());
    ASSERT_TRUE(held.WaitUntilHeld());

    // The search text stays enabled while a search runs.
    ClickInto(session, SearchText);
    PressAlt('S');
    // Keys are handled in the order typed: once Alt+W has clicked Whole
    // word, Alt+S has been handled too.
    const bool wholeWord = session.Dialog().IsChecked(WholeWord);
    PressAlt('W');
    ASSERT_TRUE(WaitUntil([&] { return session.Dialog().IsChecked(WholeWord) != wholeWord; }, Milliseconds(5000)));
    held.Release();
    ASSERT_TRUE(session.WaitForIdle(Milliseconds(20000)));
    EXPECT_LT(session.Entries().size(), files.size()) << "the walk went on past Stop";
}

TEST_F(KeyboardTest, TabGoesThroughTheControlsInTheOrderOfTheLayout)
{
    CFixtureTree tree;
    tree.AddFile("a.txt");
    const auto session = StartOn(tree.Root());
    // With a selection, so that the actions' buttons are enabled; Stop is
    // not while no search runs, and Tab passes it.
    Select(*session, {"a.txt"});
    ClickInto(*session, Folder);

    std::vector<int> visited = {Folder};
    for (int presses = 0; presses < 40; ++presses)
    {
        PressKeys({VK_TAB});
        ASSERT_TRUE(WaitUntil([&] { return FocusedControl(*session) != visited.back(); }, Milliseconds(5000)))
            << "Tab moved the focus no further than " << visited.back();
        visited.push_back(FocusedControl(*session));
        if (visited.back() == Folder)
            break;
    }
    const std::vector<int> expected = {Folder,     NamePattern,   ExcludePattern, LargerThan,       LargerThanUnits,
                                       UseBefore,  BeforeDate,    SmallerThan,    SmallerThanUnits, UseAfter,
                                       AfterDate,  IncludeHidden, TextForSearch,  MatchCase,        WholeWord,
                                       SearchText, Report,        Open,           Delete,           Results,
                                       Browse,     Folder};
    EXPECT_EQ(visited, expected);
}

TEST_F(KeyboardTest, TypingOffersTheMatchingFoldersAndTheHistory)
{
    CFixtureTree tree;
    for (const char* folder : {"alpha", "alpine", "alps\\deep", "beta"})
        tree.AddFolder(folder);
    tree.AddFile("alpha\\a.txt");
    const struct
    {
        const char* name;
        int field;
        std::string typedBefore; // set as a whole
        char typed;              // then typed for real
        std::set<std::string> offered;
        WORD key; // Enter or Esc, with the list open
    } rows[] = {
        // The folders below the root from the file system, the deeper one
        // from the history, and a folder of both once, as the history has
        // it; beta does not match.
        {"the folder field",
         Folder,
         tree.Root() + "\\a",
         'L',
         {tree.PathOf("alpha"), tree.PathOf("ALPINE"), tree.PathOf("alps"), tree.PathOf("alps\\deep")},
         VK_RETURN},
        {"the name filter field", NamePattern, "*", '.', {"*.txt", "*.cpp"}, VK_ESCAPE},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        const auto session = StartWith({{"Directory", tree.Root()},
                                        {"Filter", "*"},
                                        {"FolderHistory1", tree.PathOf("alps\\deep")},
                                        {"FolderHistory2", "C:\\elsewhere"},
                                        {"FolderHistory3", tree.PathOf("ALPINE")},
                                        {"FilterHistory1", "*.txt"},
                                        {"FilterHistory2", "*.cpp"},
                                        {"FilterHistory3", "a*"}});
        const CDialogDriver& dialog = session->Dialog();
        ClickInto(*session, row.field);
        dialog.SetText(row.field, row.typedBefore);
        dialog.Send(dialog.Item(row.field), EM_SETSEL, row.typedBefore.size(), row.typedBefore.size());
        PressKeys({static_cast<WORD>(row.typed == '.' ? VK_OEM_PERIOD : row.typed)});

        ASSERT_TRUE(WaitUntil([&] { return SuggestionList(session->Process().Id()) != nullptr; }, Milliseconds(10000)))
            << "no suggestions shown";
        // Down puts each suggestion in turn into the field, as the user picks
        // it, and after the last one the text typed again. No search starts
        // while the list is open, so the field stays enabled meanwhile.
        const std::string typed = dialog.Text(row.field);
        std::set<std::string> offered;
        for (int step = 0; step < 20; ++step)
        {
            const std::string before = dialog.Text(row.field);
            PressKeys({VK_DOWN});
            ASSERT_TRUE(WaitUntil([&] { return dialog.Text(row.field) != before; }, Milliseconds(5000)));
            const std::string current = dialog.Text(row.field);
            if (current == typed)
                break;
            EXPECT_TRUE(offered.insert(current).second) << current << " offered twice";
        }
        EXPECT_EQ(dialog.Text(row.field), typed);
        EXPECT_EQ(offered, row.offered);

        // Neither Enter nor Esc ends the dialog while the list is open, and
        // Enter keeps the suggestion chosen. (Wine's list stays open: its
        // completion leaves both keys to the dialog.)
        PressKeys({VK_DOWN});
        ASSERT_TRUE(WaitUntil([&] { return dialog.Text(row.field) != typed; }, Milliseconds(5000)));
        const std::string chosen = dialog.Text(row.field);
        PressKeys({row.key});
        // Keys are handled in the order typed: once Alt+W has clicked Whole
        // word, the key before it has been handled.
        const bool wholeWord = dialog.IsChecked(WholeWord);
        PressAlt('W');
        ASSERT_TRUE(WaitUntil([&] { return dialog.IsChecked(WholeWord) != wholeWord; }, Milliseconds(5000)));
        EXPECT_TRUE(session->Process().IsRunning());
        EXPECT_TRUE(IsWindowVisible(dialog.Window()));
        EXPECT_EQ(dialog.Text(row.field), chosen);
        EXPECT_TRUE(dialog.IsEnabled(row.field));
    }
}

TEST_F(KeyboardTest, EachSearchPutsItsFolderAndFilterFirstInTheHistory)
{
    CFixtureTree first;
    CFixtureTree second;
    const auto session = StartWith({{"Directory", first.Root()}, {"Filter", "*.txt"}});
    const auto history = [] {
        std::vector<SettingsEntry> kept;
        for (const SettingsEntry& entry : ReadSettings())
        {
            if (entry.key.find("History") != std::string::npos)
                kept.push_back(entry);
        }
        return kept;
    };
    const auto search = [&](const std::string& folder, const std::string& filter) {
        session->MarkStatus();
        session->Dialog().SetText(NamePattern, filter);
        session->Dialog().SetText(Folder, folder);
        ASSERT_TRUE(session->WaitForSearchSinceMark());
    };
    // After the dialog's and the result list's keys, in one block; the file lists them where they
    // were first written, their numbers say the order.
    const std::vector<SettingsEntry> started = ReadSettings();
    ASSERT_GE(started.size(), 3u);
    EXPECT_EQ(std::vector<SettingsEntry>(started.end() - 3, started.end()),
              (std::vector<SettingsEntry>{
                  {"ColumnWidths", "200,240,90,130"}, {"FolderHistory1", first.Root()}, {"FilterHistory1", "*.txt"}}));

    search(second.Root(), "*.cpp");
    EXPECT_EQ(history(),
              (std::vector<SettingsEntry>{{"FolderHistory1", second.Root()},
                                          {"FilterHistory1", "*.cpp"},
                                          {"FolderHistory2", first.Root()},
                                          {"FilterHistory2", "*.txt"}}));

    // The first folder again, in other letter case and with a backslash,
    // moves up and is not kept twice.
    std::string shouted = first.Root() + "\\";
    for (char& c : shouted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string shoutedFolder = shouted.substr(0, shouted.size() - 1);
    search(shouted, "*.txt");
    const std::vector<SettingsEntry> expected = {{"FolderHistory1", shoutedFolder},
                                                 {"FilterHistory1", "*.txt"},
                                                 {"FolderHistory2", second.Root()},
                                                 {"FilterHistory2", "*.cpp"}};
    EXPECT_EQ(history(), expected);

    // A folder that is not there was not searched.
    search(first.Root() + "\\missing", "*.h");
    EXPECT_EQ(history(), expected);
}

} // namespace
