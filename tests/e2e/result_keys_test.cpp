// The result list's keys under the user's own keyboard: Ctrl+C copies the
// selected full paths, Enter opens the selected files as Open does and the
// program goes on, Delete asks as the Delete button does.
#include <windows.h>

#include <commctrl.h>

#include "ActionsTest.h"

#include "driver/ClipboardText.h"
#include "driver/RealInput.h"

namespace
{
using namespace SorvaneId;

class ResultKeysTest : public ActionsTest
{
protected:
    // Gives the list the focus with a click on its first entry, then selects
    // exactly entries.
    static void FocusListAndSelect(const CSorvaneSession& session, const Strings& entries)
    {
        HWND list = session.Dialog().Item(Results);
        ClickOnScreen(ListItemCentreOnScreen(list, 0));
        if (!WaitUntil([&] { return GetFocusedWindowOf(list) == list; }, Milliseconds(5000)))
            throw CDriverError("the click gave the list no focus");
        Select(session, entries);
    }

    static HWND GetFocusedWindowOf(HWND window)
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
    }

    // Keys are handled in the order they are typed: once Ctrl+A has selected
    // every entry, the keys before it have been handled too.
    static void WaitForKeysHandled(const CSorvaneSession& session)
    {
        PressKeys({VK_CONTROL, 'A'});
        const LRESULT count = session.Entries().size();
        if (!WaitUntil(
                [&] {
                    return session.Dialog().Send(session.Dialog().Item(Results), LVM_GETSELECTEDCOUNT, 0, 0) == count;
                },
                Milliseconds(5000)))
            throw CDriverError("Ctrl+A was not handled");
    }
};

TEST_F(ResultKeysTest, CtrlCPutsTheSelectedFullPathsOnTheClipboardInListOrder)
{
    CFixtureTree tree;
    // "Жук" and "😀" have no form in the legacy code page.
    const Strings files = {"a.txt", "b two.txt", "sub\\\xD0\x96\xD1\x83\xD0\xBA.txt", "z\\\xF0\x9F\x98\x80.md"};
    for (const auto& file : files)
        tree.AddFile(file);
    const auto session = StartOn(tree.Root());
    ASSERT_EQ(session->Entries(), files);

    // Nothing selected: the clipboard keeps what it holds.
    SetClipboardText("held before");
    FocusListAndSelect(*session, {});
    PressKeys({VK_CONTROL, 'C'});
    WaitForKeysHandled(*session);
    EXPECT_EQ(ClipboardText(), "held before");

    // Chosen in another order than the list's.
    Select(*session, {files[3], files[0], files[2]});
    PressKeys({VK_CONTROL, 'C'});
    const std::string expected =
        tree.PathOf(files[0]) + "\r\n" + tree.PathOf(files[2]) + "\r\n" + tree.PathOf(files[3]);
    EXPECT_TRUE(WaitUntil([&] { return ClipboardText() == expected; }, Milliseconds(5000)))
        << ClipboardText().value_or("<no text>");
}

TEST_F(ResultKeysTest, EnterInTheListOpensTheSelectedFilesAndTheProgramGoesOn)
{
    CRecorderLog recorder;
    const CTestFileType registered(CTestFileType::UniqueExtension(), "\"" + RecorderProgram() + "\" \"%1\"");
    CFixtureTree tree;
    const Strings files = {"a" + registered.Extension(), "b" + registered.Extension(), "c" + registered.Extension()};
    for (const auto& file : files)
        tree.AddFile(file);
    const auto session = StartOn(tree.Root());
    FocusListAndSelect(*session, {files[0], files[2]});

    PressKeys({VK_RETURN});
    EXPECT_EQ(recorder.WaitFor(2),
              (std::vector<Recording>{Opened(tree.PathOf(files[0])), Opened(tree.PathOf(files[2]))}));
    WaitForKeysHandled(*session);
    EXPECT_TRUE(session->Process().IsRunning());
    EXPECT_TRUE(IsWindowVisible(session->Dialog().Window()));
}

TEST_F(ResultKeysTest, TheDeleteKeyAsksAsTheDeleteButtonDoes)
{
    CFixtureTree tree;
    const Strings files = {"a.txt", "b.txt", "c.txt"};
    for (const auto& file : files)
        tree.AddFile(file);
    const auto session = StartOn(tree.Root());
    FocusListAndSelect(*session, {files[0], files[1]});

    PressKeys({VK_DELETE});
    EXPECT_EQ(AnswerNextBox(*session, IDNO), "Are you sure that you want to permenantly delete 2 files");
    for (const auto& file : files)
        EXPECT_TRUE(FileExists(tree.PathOf(file))) << file;

    PressKeys({VK_DELETE});
    EXPECT_EQ(AnswerNextBox(*session, IDYES), "Are you sure that you want to permenantly delete 2 files");
    EXPECT_TRUE(WaitUntil([&] { return !FileExists(tree.PathOf(files[0])) && !FileExists(tree.PathOf(files[1])); },
                          Milliseconds(5000)));
    EXPECT_TRUE(FileExists(tree.PathOf(files[2])));
}
TEST_F(ResultKeysTest, TheDeleteKeyDoesNothingWithoutASelection)
{
    CFixtureTree empty;
    CFixtureTree tree;
    tree.AddFile("a.txt");
    const struct
    {
        const char* name;
        const CFixtureTree& folder;
    } rows[] = {{"an empty list", empty}, {"nothing selected", tree}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        const auto session = StartOn(row.folder.Root());
        HWND list = session->Dialog().Item(Results);
        // A click below the entries gives the list the focus and selects nothing.
        const RECT area = ClientRectOnScreen(list);
        ClickOnScreen({area.left + 20, area.bottom - 20});
        ASSERT_TRUE(WaitUntil([&] { return GetFocusedWindowOf(list) == list; }, Milliseconds(5000)));
        Select(*session, {});
        // Keys are handled in the order typed: once Tab has moved the focus
        // on, Delete has been handled.
        PressKeys({VK_DELETE});
        PressKeys({VK_TAB});
        ASSERT_TRUE(WaitUntil([&] { return GetFocusedWindowOf(list) != list; }, Milliseconds(5000)));
        EXPECT_TRUE(NoMessageBox(*session)) << "Delete asked about no files";
        // An action that had begun would still be running, waiting for its question.
        EXPECT_TRUE(NoSearchFollows(*session));
        EXPECT_TRUE(FileExists(tree.PathOf("a.txt")));
    }
}
} // namespace
