// The result list under the user's own mouse and keyboard: a double-click
// opens that one file as Open would, Ctrl+A selects every entry and enables
// the actions, and other keys keep their meaning.
#include <windows.h>

#include <commctrl.h>

#include "ActionsTest.h"

#include "driver/RealInput.h"

namespace
{
using namespace SorvaneId;

class ListInputTest : public ActionsTest
{
protected:
    static int SelectedCount(const CSorvaneSession& session)
    {
        return static_cast<int>(session.Dialog().Send(session.Dialog().Item(Results), LVM_GETSELECTEDCOUNT, 0, 0));
    }

    static bool ActionButtonsEnabled(const CSorvaneSession& session, bool enabled)
    {
        for (int id : kActionButtons)
        {
            if (session.Dialog().IsEnabled(id) != enabled)
                return false;
        }
        return true;
    }

    CRecorderLog m_recorder;
};

TEST_F(ListInputTest, ADoubleClickOpensThatOneFileAsOpenWould)
{
    const CTestFileType registered(CTestFileType::UniqueExtension(), "\"" + RecorderProgram() + "\" \"%1\"");
    const std::string unregistered = CTestFileType::UniqueExtension();
    CFixtureTree tree;
    const Strings files = {"a" + registered.Extension(), "b" + registered.Extension(), "c" + unregistered};
    for (const auto& file : files)
        tree.AddFile(file);
    const auto session = StartOn(tree.Root());
    ASSERT_EQ(session->Entries(), files);
    HWND list = session->Dialog().Item(Results);
    // Selected before: the double-click opens only the entry clicked.
    Select(*session, {files[0], files[2]});

    ClickOnScreen(ListItemCentreOnScreen(list, 1), 2);
    EXPECT_EQ(m_recorder.WaitFor(1), std::vector<Recording>{Opened(tree.PathOf(files[1]))});
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
    EXPECT_EQ(m_recorder.Recordings().size(), 1u) << "started once";

    ClickOnScreen(ListItemCentreOnScreen(list, 2), 2);
    EXPECT_EQ(AnswerNextBox(*session, IDOK), "Extension: " + unregistered + " is not registered.\n");

    // Below the last entry there is nothing to open.
    const POINT last = ListItemCentreOnScreen(list, 2);
    ClickOnScreen({last.x, last.y + 60}, 2);
    EXPECT_TRUE(NoMessageBoxAfterLaunchesSettle(*session));
    EXPECT_EQ(m_recorder.Recordings().size(), 1u);
}

TEST_F(ListInputTest, CtrlASelectsEveryEntryAndOtherKeysKeepTheirMeaning)
{
    CFixtureTree tree;
    const Strings files = {"alpha.txt", "beta.txt", "gamma.txt", "sub\\delta.txt"};
    for (const auto& file : files)
        tree.AddFile(file);
    const auto session = StartOn(tree.Root());
    HWND list = session->Dialog().Item(Results);
    // A click gives the list the focus and selects one entry.
    ClickOnScreen(ListItemCentreOnScreen(list, 0));
    ASSERT_TRUE(WaitUntil([&] { return SelectedCount(*session) == 1; }, Milliseconds(5000)));

    PressKeys({VK_CONTROL, 'A'});
    EXPECT_TRUE(
        WaitUntil([&] { return SelectedCount(*session) == static_cast<int>(files.size()); }, Milliseconds(5000)));
    EXPECT_TRUE(WaitUntil([&] { return ActionButtonsEnabled(*session, true); }, Milliseconds(5000)));

    // A letter alone still moves to the entry that begins with it, and Home
    // to the first, selecting it alone.
    PressKeys({'G'});
    EXPECT_TRUE(WaitUntil(
        [&] { return session->Dialog().Send(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED) == 2; },
        Milliseconds(5000)));
    PressKeys({VK_HOME});
    EXPECT_TRUE(WaitUntil([&] { return SelectedEntries(*session) == Strings{"alpha.txt"}; }, Milliseconds(5000)));
    EXPECT_TRUE(ActionButtonsEnabled(*session, true));
    // Esc still ends the dialog.
    PressKeys({VK_ESCAPE});
    EXPECT_TRUE(session->Process().WaitForExit(Milliseconds(5000)));
}
} // namespace
