// Dragging files out of a window of the test's own with the real mouse onto
// a drop target in another process (hosts/drop_target.exe), as the user
// drags results onto Explorer or an editor.
#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "driver/DropTargetProcess.h"
#include "driver/MouseDrag.h"
#include "driver/RealInput.h"
#include "framework/system/UniqueHandle.h"
#include "framework/ui/FileDrag.h"
#include "support/DriverError.h"

namespace
{

const std::vector<std::string> kPaths = {"C:\\results\\report 2024.txt",
                                         "D:\\\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5\\\xF0\x9F\x98\x80.txt",
                                         "\\\\server\\share\\notes.md"};

// A window on a thread of its own that drags kPaths out each time the left
// button goes down on it and the mouse then moves far enough, as a list of
// results will; the test's thread meanwhile moves the mouse.
class CDragSourceWindow
{
public:
    CDragSourceWindow() : m_dragEnded(CreateEventA(nullptr, FALSE, FALSE, nullptr))
    {
        const UniqueKernelHandle ready(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        m_thread = std::thread([this, event = ready.get()] { Run(event); });
        WaitForSingleObject(ready.get(), INFINITE);
        if (!m_window)
        {
            Stop();
            throw CDriverError("the drag source window was not created");
        }
    }
    ~CDragSourceWindow() { Stop(); }
    CDragSourceWindow(const CDragSourceWindow&) = delete;
    CDragSourceWindow& operator=(const CDragSourceWindow&) = delete;

    // Makes it the window that the keyboard talks to, as the user's click
    // on a program does (a drop target started later may have taken that).
    void TakeForeground() const
    {
        // Asked again while a window just shown is still being activated.
        const auto isForeground = [this] {
            if (GetForegroundWindow() == m_window)
                return true;
            PostMessageW(m_window, WM_TAKE_FOREGROUND, 0, 0);
            return false;
        };
        if (!WaitUntil(isForeground, Milliseconds(5000), Milliseconds(100)))
            throw CDriverError("the drag source window did not come to the foreground");
    }

    // Presses the left button on it and moves the mouse just far enough to
    // start a drag, waiting at each step for the capture that shows the
    // window's thread following the mouse: first DragDetect's, then the
    // drag loop's. Returns where the mouse then is.
    POINT StartDrag() const
    {
        const POINT pressed = Centre();
        PressMouse(pressed);
        if (!WaitUntil([this] { return CaptureWindowOf(m_threadId) == m_window; }, Milliseconds(5000)))
            throw CDriverError("the press did not start drag detection");
        const POINT beyond{pressed.x + 4 * GetSystemMetrics(SM_CXDRAG), pressed.y};
        MoveMouse(pressed, beyond, 2);
        if (!WaitUntil(
                [this] {
                    const HWND capture = CaptureWindowOf(m_threadId);
                    return capture && capture != m_window;
                },
                Milliseconds(5000)))
            throw CDriverError("no drag loop started");
        return beyond;
    }

    POINT Centre() const
    {
        RECT client{};
        GetClientRect(m_window, &client);
        POINT centre{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
        ClientToScreen(m_window, &centre);
        return centre;
    }

    // What DragFilesOut answered, once the next drag has ended.
    std::optional<FileDropEffect> WaitForDragEnd(Milliseconds timeout = Milliseconds(10000)) const
    {
        if (WaitForSingleObject(m_dragEnded.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
            return std::nullopt;
        return m_effect.load();
    }

private:
    static constexpr UINT WM_TAKE_FOREGROUND = WM_APP;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_TAKE_FOREGROUND)
        {
            SetForegroundWindow(window);
            return 0;
        }
        auto* self = reinterpret_cast<CDragSourceWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_LBUTTONDOWN && self)
        {
            POINT pressed{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ClientToScreen(window, &pressed);
            if (DragDetect(window, pressed))
            {
                self->m_effect = DragFilesOut(kPaths);
                SetEvent(self->m_dragEnded.get());
            }
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void Run(HANDLE ready)
    {
        m_threadId = GetCurrentThreadId();
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.lpszClassName = L"SorvaneTestDragSource";
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(0,
                                   windowClass.lpszClassName,
                                   L"Drag source",
                                   WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   100,
                                   200,
                                   320,
                                   240,
                                   nullptr,
                                   nullptr,
                                   windowClass.hInstance,
                                   nullptr);
        if (m_window)
            SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetEvent(ready);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (m_window)
            DestroyWindow(m_window);
    }

    void Stop()
    {
        if (!m_thread.joinable())
            return;
        PostThreadMessageW(m_threadId, WM_QUIT, 0, 0);
        m_thread.join();
    }

    UniqueKernelHandle m_dragEnded;
    std::atomic<FileDropEffect> m_effect{FileDropEffect::None};
    HWND m_window = nullptr;
    DWORD m_threadId = 0;
    std::thread m_thread;
};

const char* EffectName(FileDropEffect effect)
{
    switch (effect)
    {
    case FileDropEffect::Copy:
        return "copy";
    case FileDropEffect::Link:
        return "link";
    case FileDropEffect::None:
        break;
    }
    return "none";
}

// Starts a drag on source and moves it onto target's window, the button
// still held; the effects offered once the drag has entered it.
std::optional<DWORD> DragOnto(const CDragSourceWindow& source, const CDropTargetProcess& target)
{
    source.TakeForeground();
    MoveMouse(source.StartDrag(), target.Centre());
    return target.WaitUntilEntered();
}

TEST(DragFilesOut, DeliversThePathsForCopyOrLinkNeverMove)
{
    struct Row
    {
        const char* name;
        DropTargetChoice choice;
        DWORD chosen;
        FileDropEffect effect;
    };
    const Row rows[] = {
        // Explorer moves within one drive when it may: here it may not.
        {"a target that would move", DropTargetChoice::MoveWhenOffered, DROPEFFECT_COPY, FileDropEffect::Copy},
        {"a target that links", DropTargetChoice::LinkWhenOffered, DROPEFFECT_LINK, FileDropEffect::Link},
    };
    // One after the other from the same thread, as from the dialog.
    const CDragSourceWindow source;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const CDropTargetProcess target(row.choice);
        EXPECT_EQ(DragOnto(source, target), static_cast<DWORD>(DROPEFFECT_COPY | DROPEFFECT_LINK));
        ReleaseMouse(target.Centre());

        const std::optional<FileDropEffect> effect = source.WaitForDragEnd();
        ASSERT_TRUE(effect) << "the drag did not end";
        EXPECT_STREQ(EffectName(*effect), EffectName(row.effect));
        const std::optional<DropRecord> drop = target.WaitForDrop();
        ASSERT_TRUE(drop) << "nothing was dropped";
        EXPECT_EQ(drop->offered, static_cast<DWORD>(DROPEFFECT_COPY | DROPEFFECT_LINK));
        EXPECT_EQ(drop->chosen, row.chosen);
        EXPECT_EQ(drop->files, kPaths);
    }
}

TEST(DragFilesOut, NothingDroppedWhenRefusedOrCancelled)
{
    struct Row
    {
        const char* name;
        DropTargetChoice choice;
        bool pressEscape;
    };
    const Row rows[] = {
        {"a target that refuses", DropTargetChoice::Refuse, false},
        {"Esc before the button is released", DropTargetChoice::MoveWhenOffered, true},
    };
    const CDragSourceWindow source;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const CDropTargetProcess target(row.choice);
        ASSERT_TRUE(DragOnto(source, target));
        if (row.pressEscape)
            PressKeys({VK_ESCAPE});
        else
            ReleaseMouse(target.Centre());
        const std::optional<FileDropEffect> effect = source.WaitForDragEnd();
        if (row.pressEscape)
            ReleaseMouse(target.Centre());
        ASSERT_TRUE(effect) << "the drag did not end";
        EXPECT_STREQ(EffectName(*effect), "none");
        // The drop, had there been one, was made before the drag ended.
        EXPECT_FALSE(target.WaitForDrop(Milliseconds(0)));
    }
}

TEST(DragFilesOut, NoDragWithoutPaths)
{
    EXPECT_STREQ(EffectName(DragFilesOut({})), "none");
}

} // namespace
