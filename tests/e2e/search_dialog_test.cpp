// The application shell: the About box from the system menu and the ways the
// dialog ends.
#include "SorvaneTest.h"

#include "driver/SorvaneControls.h"
#include "driver/TopWindows.h"

#include <functional>

namespace
{
using namespace SorvaneId;

class SearchDialogTest : public SorvaneTest
{
};

TEST_F(SearchDialogTest, SystemCommands16To31OpenTheModalAboutBox)
{
    CSorvaneSession session;
    for (WPARAM command = 16; command <= 31; ++command)
    {
        SCOPED_TRACE("command " + std::to_string(command));
        PostMessageA(session.Dialog().Window(), WM_SYSCOMMAND, command, 0);
        HWND about = session.WaitForAboutBox(Milliseconds(5000));
        ASSERT_NE(about, nullptr);
        EXPECT_FALSE(IsWindowEnabled(session.Dialog().Window())) << "the About box is modal";

        bool versionShown = false;
        for (const auto& child : ChildWindows(about))
            versionShown = versionShown || child.text == "Sorvane, Version 1.0";
        EXPECT_TRUE(versionShown);

        CDialogDriver(about, session.Process().Handle()).Click(IDOK);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }, Milliseconds(5000)));
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(session.Dialog().Window()) != FALSE; }, Milliseconds(5000)));
    }
}

TEST_F(SearchDialogTest, SystemCommands15And32OpenNoAboutBox)
{
    CSorvaneSession session;
    for (WPARAM command : {15, 32})
    {
        SCOPED_TRACE("command " + std::to_string(command));
        PostMessageA(session.Dialog().Window(), WM_SYSCOMMAND, command, 0);
        // The About box is modal: once the command has been handled, it is up.
        session.WaitForPostedMessages();
        EXPECT_EQ(session.WaitForAboutBox(Milliseconds(0)), nullptr);
    }
    EXPECT_TRUE(session.Process().IsRunning());
}

// Enter in an edit field, Esc and the close box end the dialog and the
// program at once, and nothing is saved on the way out: a change of the
// search text made just before is lost.
TEST_F(SearchDialogTest, EndingTheDialogEndsTheProgramAndSavesNothing)
{
    const auto enterIn = [](int id) {
        return [id](const CDialogDriver& dialog) {
            dialog.PostClickAt(id, {3, 3}); // the focus, as a user's click gives it
            dialog.PostKey(id, VK_RETURN);
        };
    };
    const struct
    {
        const char* name;
        std::function<void(const CDialogDriver&)> end;
    } ways[] = {
        {"Enter in the folder field", enterIn(Folder)},
        {"Enter in the name filter", enterIn(NamePattern)},
        {"Enter in a size field", enterIn(SmallerThan)},
        {"Enter in the search text", enterIn(SearchText)},
        {"Esc", [](const CDialogDriver& dialog) { dialog.PostKey(Folder, VK_ESCAPE); }},
        {"the close box",
         [](const CDialogDriver& dialog) { PostMessageA(dialog.Window(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.name);
        RemoveSettings();
        const auto session = StartWith({{"SearchText", "before"}});
        session->Dialog().SetText(SearchText, "after");
        way.end(session->Dialog());
        ASSERT_TRUE(session->Process().WaitForExit(Milliseconds(2000)));
        EXPECT_LT(session->Process().ExitCode(), 0xC0000000u) << "ended by an exception";
        EXPECT_EQ(ReadSetting("SearchText"), "before");
    }
}
} // namespace
