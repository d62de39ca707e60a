// The Browse button: the shell's folder dialog, driven from a second thread
// while the handler waits in it.
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "app/BrowseButton.h"
#include "shell/win32/FolderPicker.h"
#include "support/FileBytes.h"
#include "support/FixtureTree.h"
#include "support/Wait.h"
#include "win32/result_window.h"

namespace
{

// The control id that tells the folder dialog from other dialogs and gives access to its tree.
constexpr int kTree = 14145;

// Filled by the driver's thread without a lock; the test may read it only after that thread has
// been joined.
struct DialogSeen
{
    bool titled = false;      // shows the title text
    std::string selectedItem; // the tree item selected when it opened
};

// Stores the first match through param and stops the enumeration. EnumWindows then returns FALSE
// as it does on an error, so the caller looks at the handle instead.
BOOL CALLBACK FindFolderDialog(HWND window, LPARAM param)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char windowClass[16] = "";
    GetClassNameA(window, windowClass, sizeof windowClass);
    // "#32770" is the class of all standard dialogs, so the process and the tree control are
    // checked as well. A dialog not yet visible is passed over and found by a later poll.
    if (process == GetCurrentProcessId() && std::string(windowClass) == "#32770" && IsWindowVisible(window) &&
        GetDlgItem(window, kTree) != nullptr)
    {
        *reinterpret_cast<HWND*>(param) = window;
        return FALSE;
    }
    return TRUE;
}

// Only ever sets the flag and goes on through the remaining children, so the title may be in any
// of them.
BOOL CALLBACK FindTitle(HWND child, LPARAM param)
{
    char text[256] = "";
    GetWindowTextA(child, text, sizeof text);
    if (std::string(text) == "Select directory to begin file search.")
        *reinterpret_cast<bool*>(param) = true;
    return TRUE;
}

// Gives an empty string when nothing is selected. The tree belongs to another thread of the same
// process, so it can fill the buffer here, and SendMessage waits until it has.
std::string SelectedItem(HWND tree)
{
    const HTREEITEM item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (item == nullptr)
        return "";
    char text[MAX_PATH] = "";
    TVITEMA data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = MAX_PATH;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
    return text;
}

// Without a backslash find_last_of gives npos, and npos + 1 is 0, so the whole text is returned.
// "C:\Windows" gives "Windows".
std::string LastName(const std::string& path)
{
    return path.substr(path.find_last_of('\\') + 1);
}

// Waits for the folder dialog and notes what it shows: the item the dialog
// selects by itself, awaited until it is preselectedName (with none given,
// the selection once the dialog has handled its first messages). Then select
// may change the selection, until the tree shows selectedName when that is
// given; then button (IDOK or IDCANCEL) is pressed.
class CFolderDialogDriver
{
public:
    // The lambda copies its arguments, since the thread goes on using them after the constructor
    // has returned.
    CFolderDialogDriver(int button, std::string preselectedName, std::function<void(HWND)> select = nullptr,
                        std::string selectedName = "")
        : m_thread([=] { Drive(button, preselectedName, select, selectedName); })
    {
    }
    // Joins when a test ended without calling Seen(); destroying a thread that is still joinable
    // would end the process.
    ~CFolderDialogDriver()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    // To be called once, after the dialog has closed: it waits for the thread to end, and a second
    // join would throw.
    const DialogSeen& Seen()
    {
        m_thread.join();
        return m_seen;
    }

private:
    static bool Shows(HWND tree, const std::string& name)
    {
        // Ignores case, as the tree may show a folder's name in another case than the path.
        return lstrcmpiA(SelectedItem(tree).c_str(), name.c_str()) == 0;
    }

    void Drive(int button, const std::string& preselectedName, const std::function<void(HWND)>& select,
               const std::string& selectedName)
    {
        // Bounds for a failure only: each wait ends with what it waits for.
        constexpr Milliseconds kPatience(30000);
        HWND dialog = nullptr;
        const auto found = [&] {
            // EnumWindows is run afresh at each poll, as the dialog may not exist yet when the
            // thread starts.
            EnumWindows(FindFolderDialog, reinterpret_cast<LPARAM>(&dialog));
            return dialog != nullptr;
        };
        // With no dialog found there is nothing to press; what was seen keeps its defaults and the
        // test's checks fail.
        if (!WaitUntil(found, kPatience, Milliseconds(10)))
            return;
        EnumChildWindows(dialog, FindTitle, reinterpret_cast<LPARAM>(&m_seen.titled));
        const HWND tree = GetDlgItem(dialog, kTree);
        // The preselection follows the dialog's first messages.
        if (preselectedName.empty())
            SendMessageA(dialog, WM_NULL, 0, 0);
        else
            WaitUntil([&] { return Shows(tree, preselectedName); }, kPatience, Milliseconds(10));
        // Noted before select runs, so it is the dialog's own choice and not the one made below.
        m_seen.selectedItem = SelectedItem(tree);
        // With no name to wait for, select runs once; the button is pressed as soon as its
        // messages have been handled.
        if (select && selectedName.empty())
        {
            select(dialog);
        }
        else if (select)
        {
            // The request is sent at polls 0, 20, 40 and so on, about every 200 ms, until the tree
            // shows the name. One that had no effect is thus repeated, without disturbing the
            // dialog at every poll.
            int tries = 0;
            WaitUntil(
                [&] {
                    if (tries++ % 20 == 0)
                        select(dialog);
                    return Shows(tree, selectedName);
                },
                kPatience,
                Milliseconds(10));
        }
        // Also reached when a wait above ran out, so that the dialog is closed and the test's
        // thread does not stay in it.
        SendMessageA(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
    }

    DialogSeen m_seen;
    // Declared last on purpose: members are built in this order, and the thread writes to m_seen
    // as soon as it starts.
    std::thread m_thread;
};

// The path is copied into the function, so the pointer sent is valid whenever the driver calls it.
// TRUE says that the parameter is a path; FALSE would say an item list.
std::function<void(HWND)> SelectPath(const std::string& path)
{
    return
        [path](HWND dialog) { SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path.c_str())); };
}

std::string WindowsFolder()
{
    char path[MAX_PATH] = "";
    GetWindowsDirectoryA(path, MAX_PATH);
    return path;
}

CEdit FolderEdit(const CResultWindow& window)
{
    CEdit edit;
    edit.Attach(GetDlgItem(window.Handle(), CResultWindow::kFolderEdit));
    return edit;
}

TEST(BrowseForStartFolder, OpensTitledOnTheFolderOfTheFieldAndCancelLeavesIt)
{
    const CResultWindow window;
    const std::string folder = WindowsFolder();
    window.SetText(CResultWindow::kFolderEdit, folder);
    // The driver has to be running before the next line, which does not return until the dialog is
    // closed.
    CFolderDialogDriver driver(IDCANCEL, LastName(folder));
    BrowseForStartFolder(FolderEdit(window));
    const DialogSeen& seen = driver.Seen();
    EXPECT_TRUE(seen.titled);
    EXPECT_EQ(0, lstrcmpiA(LastName(folder).c_str(), seen.selectedItem.c_str())) << seen.selectedItem;
    // The field holds exactly the text it had, compared with its case, unlike the names above.
    EXPECT_EQ(folder, window.Text(CResultWindow::kFolderEdit));
}

TEST(BrowseForStartFolder, OkWritesTheChosenFolderIntoTheField)
{
    const CFixtureTree scratch;
    scratch.AddFolder("chosen one");
    const std::string chosen = scratch.PathOf("chosen one");
    const CResultWindow window;
    window.SetText(CResultWindow::kFolderEdit, WindowsFolder());
    // The dialog must first settle on the Windows folder; a choice made earlier could be
    // overridden by its own preselection. Starting elsewhere also means that the chosen path can
    // only come from the dialog.
    CFolderDialogDriver driver(IDOK, LastName(WindowsFolder()), SelectPath(chosen), "chosen one");
    BrowseForStartFolder(FolderEdit(window));
    driver.Seen();
    EXPECT_EQ(0, lstrcmpiA(chosen.c_str(), window.Text(CResultWindow::kFolderEdit).c_str()))
        << window.Text(CResultWindow::kFolderEdit);
}

TEST(BrowseForStartFolder, OkOnTheFolderAlreadyThereKeepsTheSameText)
{
    const CFixtureTree scratch;
    const CResultWindow window;
    window.SetText(CResultWindow::kFolderEdit, scratch.Root());
    // No select function: OK is pressed on what the dialog selected by itself.
    CFolderDialogDriver driver(IDOK, LastName(scratch.Root()));
    BrowseForStartFolder(FolderEdit(window));
    driver.Seen();
    EXPECT_EQ(0, lstrcmpiA(scratch.Root().c_str(), window.Text(CResultWindow::kFolderEdit).c_str()))
        << window.Text(CResultWindow::kFolderEdit);
}

TEST(PickFolder, AnEmptyTextOpensWithoutPreselectionAndReceivesTheChoice)
{
    const CFixtureTree scratch;
    CTextBuffer folder;
    // The empty name makes the driver wait for one handled message instead of an item, and the
    // check below shows that none was selected by then.
    CFolderDialogDriver driver(IDOK, "", SelectPath(scratch.Root()), LastName(scratch.Root()));
    EXPECT_TRUE(PickFolder(folder));
    EXPECT_EQ("", driver.Seen().selectedItem);
    EXPECT_EQ(0, lstrcmpiA(scratch.Root().c_str(), folder.Text())) << folder.Text();
}

TEST(PickFolder, AFolderWithoutAFileSystemPathIsNoChoice)
{
    // A folder that does not exist: nothing is preselected.
    CTextBuffer folder("C:\\before");
    // No name is given to wait for, so the selection is sent once and OK follows.
    CFolderDialogDriver driver(IDOK, "", [](HWND dialog) {
        LPITEMIDLIST computer = nullptr;
        if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer)))
        {
            // FALSE marks the parameter as an item list, the only way to name this folder, which
            // has no path. The list is ours to free, and only after SendMessage has returned.
            SendMessageA(dialog, BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(computer));
            CoTaskMemFree(computer);
        }
    });
    // OK was pressed, yet the answer is the same as for no choice, and the text must be left as it
    // was.
    EXPECT_FALSE(PickFolder(folder));
    driver.Seen();
    EXPECT_STREQ("C:\\before", folder.Text());
}

} // namespace
