// Dragging results out of the list with the user's own mouse onto a drop
// target in another process (hosts/drop_target.exe), as onto Explorer.
#include "ActionsTest.h"

#include <ole2.h>

#include "driver/DropTargetProcess.h"
#include "driver/MouseDrag.h"
#include "driver/RealInput.h"

namespace
{
using namespace SorvaneId;

class ResultDragTest : public ActionsTest
{
protected:
    // Presses the left button on the entry at index and moves the mouse just
    // far enough to start a drag (the list takes the press and the moves in
    // their order), waiting for the capture that shows the drag loop
    // following the mouse. Where the mouse then is.
    static POINT StartDrag(const CSorvaneSession& session, int index)
    {
        HWND list = session.Dialog().Item(Results);
        const DWORD thread = GetWindowThreadProcessId(list, nullptr);
        const POINT pressed = ListItemCentreOnScreen(list, index);
        PressMouse(pressed);
        const POINT beyond{pressed.x + 4 * GetSystemMetrics(SM_CXDRAG), pressed.y};
        MoveMouse(pressed, beyond, 2);
        if (!WaitUntil(
                [&] {
                    const HWND capture = CaptureWindowOf(thread);
                    return capture && capture != list;
                },
                Milliseconds(5000)))
            throw CDriverError("no drag loop started");
        return beyond;
    }

    // Moves the dragging mouse from where it is onto the target until the
    // target tells it was entered; what the target was offered. Now and then
    // under Wine the target is never told, though the pointer rests on it
    // and the drag loop runs (seen in a few drags of a hundred): the loop
    // looks for a window's drop target as the pointer enters the window, so
    // the hand leaves it and enters again.
    static std::optional<DWORD> DragOnto(const CDropTargetProcess& target, POINT from)
    {
        MoveMouse(from, target.Centre());
        for (int entry = 0; entry < 3; ++entry)
        {
            if (const std::optional<DWORD> offered = target.WaitUntilEntered(Milliseconds(3000)))
                return offered;
            MoveMouse(target.Centre(), from);
            MoveMouse(from, target.Centre());
        }
        return std::nullopt;
    }

    // Makes Sorvane the program the user works in, with a click on the entry
    // at index, then selects entries.
    static void ActivateAndSelect(const CSorvaneSession& session, int index, const Strings& entries)
    {
        ClickOnScreen(ListItemCentreOnScreen(session.Dialog().Item(Results), index));
        if (!WaitUntil([&] { return GetForegroundWindow() == session.Dialog().Window(); }, Milliseconds(5000)))
            throw CDriverError("Sorvane did not come to the foreground");
        Select(session, entries);
    }
};

TEST_F(ResultDragTest, ADropReceivesTheSelectedPathsAsACopyNeverAMove)
{
    CFixtureTree tree;
    const Strings files = {"a.txt", "b.txt", "sub\\c.txt"};
    for (const auto& file : files)
        tree.AddFile(file, 5);
    const auto session = StartOn(tree.Root());
    // Explorer moves within one drive when it may.
    const CDropTargetProcess target(DropTargetChoice::MoveWhenOffered);
    ActivateAndSelect(*session, 0, {files[0], files[2]});

    EXPECT_EQ(DragOnto(target, StartDrag(*session, 2)), static_cast<DWORD>(DROPEFFECT_COPY | DROPEFFECT_LINK));
    ReleaseMouse(target.Centre());
    const std::optional<DropRecord> drop = target.WaitForDrop();
    ASSERT_TRUE(drop) << "nothing was dropped";
    EXPECT_EQ(drop->offered, static_cast<DWORD>(DROPEFFECT_COPY | DROPEFFECT_LINK));
    EXPECT_EQ(drop->chosen, static_cast<DWORD>(DROPEFFECT_COPY));
    EXPECT_EQ(drop->files, (Strings{tree.PathOf(files[0]), tree.PathOf(files[2])}));
    for (const auto& file : files)
        EXPECT_TRUE(FileExists(tree.PathOf(file))) << file;
    EXPECT_EQ(SelectedEntries(*session), (Strings{files[0], files[2]})) << "the drag kept the selection";
}

TEST_F(ResultDragTest, ADropBackOntoSorvaneDoesNothingAndAClickStillSelects)
{
    CFixtureTree tree;
    const Strings files = {"a.txt", "b.txt", "c.txt"};
    for (const auto& file : files)
        tree.AddFile(file);
    const auto session = StartOn(tree.Root());
    HWND list = session->Dialog().Item(Results);
    // The press that starts the drag is on another entry than the click
    // before it: on the same, the two would make a double-click.
    ActivateAndSelect(*session, 2, {files[0], files[1]});

    const POINT onFolder = [&] {
        const RECT folder = session->Dialog().ItemWindowRect(Folder);
        return POINT{(folder.left + folder.right) / 2, (folder.top + folder.bottom) / 2};
    }();
    MoveMouse(StartDrag(*session, 0), ListItemCentreOnScreen(list, 2));
    MoveMouse(ListItemCentreOnScreen(list, 2), onFolder);
    ReleaseMouse(onFolder);
    const DWORD thread = GetWindowThreadProcessId(list, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return CaptureWindowOf(thread) == nullptr; }, Milliseconds(5000)));
    EXPECT_TRUE(NoMessageBox(*session));
    EXPECT_EQ(session->Entries(), files);
    EXPECT_EQ(session->Dialog().Text(Folder), tree.Root());
    for (const auto& file : files)
        EXPECT_TRUE(FileExists(tree.PathOf(file))) << file;

    // A press on a selected entry that does not move is the list's click.
    ClickOnScreen(ListItemCentreOnScreen(list, 1));
    EXPECT_TRUE(WaitUntil([&] { return SelectedEntries(*session) == Strings{files[1]}; }, Milliseconds(5000)));
}
TEST_F(ResultDragTest, OnASortedListADropReceivesTheSelectedRowsInTheListsOrder)
{
    CFixtureTree tree;
    // By path: a, b, c; by size, descending: c, a, b.
    tree.AddFileBytes("a.txt", std::string(2000, '.'));
    tree.AddFileBytes("b.txt", std::string(100, '.'));
    tree.AddFileBytes("c.txt", std::string(3000, '.'));
    const auto session = StartOn(tree.Root());
    SortBySizeDescending(*session);
    ASSERT_EQ(session->Entries(), (Strings{"c.txt", "a.txt", "b.txt"}));
    const CDropTargetProcess target(DropTargetChoice::MoveWhenOffered);
    ActivateAndSelect(*session, 2, {"c.txt", "a.txt"});

    EXPECT_TRUE(DragOnto(target, StartDrag(*session, 0))) << "the drag did not reach the target";
    ReleaseMouse(target.Centre());
    const std::optional<DropRecord> drop = target.WaitForDrop();
    ASSERT_TRUE(drop) << "nothing was dropped";
    EXPECT_EQ(drop->files, (Strings{tree.PathOf("c.txt"), tree.PathOf("a.txt")}));
    EXPECT_EQ(SelectedEntries(*session), (Strings{"c.txt", "a.txt"})) << "the drag kept the selection";
}
} // namespace
