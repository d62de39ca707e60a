// Every message box that an action shows belongs to the main dialog, which
// stays disabled while the box is up, also when another program's window
// was in front when the action ran: no second click gets through, and the
// box cannot hide behind the dialog.
#include "ActionsTest.h"

#include "driver/ForegroundWindow.h"

#include <optional>

namespace
{
using namespace SorvaneId;

class MessageBoxOwnerTest : public ActionsTest
{
};

TEST_F(MessageBoxOwnerTest, TheMainDialogOwnsEveryBoxAndIsDisabledWhileItIsUp)
{
    const std::string unregistered = CTestFileType::UniqueExtension();
    // The report is written but cannot be opened.
    const CTestFileType txt(".txt", "\"C:\\no such folder\\app.exe\" \"%1\"");
    CFixtureTree tree;
    const std::string file = "a" + unregistered;
    tree.AddFile(file);
    const auto session = StartOn(tree.Root());
    const CDialogDriver& dialog = session->Dialog();
    const struct
    {
        const char* name;
        int button;
        int answer;
    } actions[] = {
        {"Open fails", Open, IDOK}, {"Report cannot be opened", Report, IDOK}, {"Delete asks", Delete, IDNO}};
    for (const auto& action : actions)
    {
        for (const bool otherInFront : {false, true})
        {
            SCOPED_TRACE(std::string(action.name) + (otherInFront ? ", another window in front" : ""));
            Select(*session, {file});
            std::optional<CForegroundWindow> other;
            if (otherInFront)
                other.emplace();
            // The click's command itself: a click on the button would bring
            // the dialog to the front first.
            PostMessageA(dialog.Window(),
                         WM_COMMAND,
                         MAKEWPARAM(action.button, BN_CLICKED),
                         reinterpret_cast<LPARAM>(dialog.Item(action.button)));
            HWND box = WaitForMessageBox(*session);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(GetWindow(box, GW_OWNER), dialog.Window());
            EXPECT_FALSE(IsWindowEnabled(dialog.Window()));
            AnswerMessageBox(box, action.answer);
            EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog.Window()) != FALSE; }, Milliseconds(5000)));
        }
    }
    EXPECT_EQ(session->Entries(), Strings{file}) << "Delete was answered No";
}
} // namespace
