/*
 * Drives one running program from outside, by reading and setting the controls of its dialog and
 * by polling its saved settings. Construction starts the process or takes over a started one,
 * waits for the main dialog and then puts a known text in the status line. The search waits rely
 * on that text: once it has gone, a search has started. WaitForSettled joins this check with the
 * idle test and the wait for timers, which itself ends by waiting for posted messages.
 */
#include "driver/SorvaneSession.h"

#include "driver/SettingsFile.h"
#include "driver/SorvaneControls.h"
#include "driver/TopWindows.h"
#include "support/DriverError.h"

#include <algorithm>

namespace
{
const char kStatusMark[] = "<status line marked by the test driver>";

HWND WaitForMainDialog(const CAppProcess& process)
{
    HWND dialog = WaitForDialogWindow(process.Id(), "Sorvane", Milliseconds(15000));
    // A process still running was too slow, while one that has ended gives its exit code, so the
    // two failures can be told apart in the test log.
    if (!dialog)
        throw CDriverError(process.IsRunning() ? "Sorvane showed no dialog within 15 s"
                                               : "Sorvane ended before showing its dialog, exit code " +
                                                     std::to_string(process.ExitCode()));
    return dialog;
}
} // namespace

std::string SorvaneExePath()
{
    return WindowsPathOfUnixPath(SORVANE_EXE_UNIX_PATH);
}

// The members are initialised in the order the class declares them: the folder before the process
// that starts in it, and the process before the dialog that is looked up by its id. Changing that
// declaration order would use a member before it exists.
CSorvaneSession::CSorvaneSession()
    : m_process(std::make_unique<CAppProcess>(SorvaneExePath(), m_currentFolder.Root())),
      m_dialog(WaitForMainDialog(*m_process), m_process->Handle())
{
    MarkStatus();
}

CSorvaneSession::CSorvaneSession(const std::string& arguments)
    : m_process(std::make_unique<CAppProcess>(SorvaneExePath(), m_currentFolder.Root(), arguments)),
      m_dialog(WaitForMainDialog(*m_process), m_process->Handle())
{
    MarkStatus();
}

CSorvaneSession::CSorvaneSession(std::unique_ptr<CAppProcess> process)
    : m_process(std::move(process)), m_dialog(WaitForMainDialog(*m_process), m_process->Handle())
{
    MarkStatus();
}

std::string CSorvaneSession::Status() const
{
    return m_dialog.Text(SorvaneId::Status);
}

std::vector<std::string> CSorvaneSession::Entries() const
{
    return m_dialog.ListItems(SorvaneId::Results);
}

bool CSorvaneSession::IsSearching() const
{
    return m_dialog.IsEnabled(SorvaneId::Stop);
}

bool CSorvaneSession::IsIdle() const
{
    // An enabled Stop settles the answer at once. With Stop disabled, a single disabled query
    // control still means not idle, so the program can be neither searching nor idle for a moment.
    if (m_dialog.IsEnabled(SorvaneId::Stop))
        return false;
    for (int id : SorvaneId::kQueryControls)
    {
        if (!m_dialog.IsEnabled(id))
            return false;
    }
    return true;
}

bool CSorvaneSession::WaitForIdle(Milliseconds timeout) const
{
    return WaitUntil([this] { return IsIdle(); }, timeout);
}

bool CSorvaneSession::WaitForSettled(Milliseconds timeout) const
{
    // A search requested during the last one has its timer armed by now; it
    // would clear the mark before the timers armed later have fired.
    const CStopwatch watch;
    // The timeout is one budget for all rounds: of 60000 ms, a first round that takes 20000 leaves
    // 40000 for the next.
    while (WaitForIdle(timeout - watch.Elapsed()))
    {
        // Read before the mark overwrites it, so that the same text can be put back at the end.
        const std::string status = Status();
        MarkStatus();
        if (!WaitPastArmedTimers(timeout - watch.Elapsed()))
            return false;
        // A missing mark means that one of the timers started a search, so another round waits for
        // that search too.
        if (StatusMarked() && IsIdle())
        {
            m_dialog.SetText(SorvaneId::Status, status); // the mark goes, the program's text comes back
            return true;
        }
    }
    return false;
}

CSorvaneSession::ListRestart CSorvaneSession::WaitForListRestart(int listedBefore, int total,
                                                                 Milliseconds timeout) const
{
    ListRestart seen;
    int listed = listedBefore;
    // Each look is compared with the one before, not just with the starting count. With
    // listedBefore 10 and looks of 10, 14 and 3, the drop is seen at 3 and mostListed is 14. The
    // short interval makes it less likely that the list empties and refills between two looks.
    seen.cleared = WaitUntil(
        [&] {
            const int now = m_dialog.ListCount(SorvaneId::Results);
            seen.mostListed = std::max(seen.mostListed, now);
            seen.filledMeanwhile = seen.filledMeanwhile || now == total;
            const bool dropped = now < listed;
            listed = now;
            return dropped;
        },
        timeout,
        Milliseconds(5));
    return seen;
}

void CSorvaneSession::MarkStatus() const
{
    m_dialog.SetText(SorvaneId::Status, kStatusMark);
}

bool CSorvaneSession::StatusMarked() const
{
    return Status() == kStatusMark;
}

bool CSorvaneSession::WaitForSearchSinceMark(Milliseconds timeout) const
{
    // Idle alone would also be true before the requested search starts, and a missing mark alone
    // while it still runs.
    return WaitUntil([this] { return !StatusMarked() && IsIdle(); }, timeout);
}

void CSorvaneSession::WaitForPostedMessages() const
{
    // The marker: a left margin of the folder edit that nothing else sets,
    // put back afterwards.
    constexpr WORD kMarkerMargin = 7;
    HWND edit = m_dialog.Item(SorvaneId::Folder);
    const LRESULT before = m_dialog.Send(edit, EM_GETMARGINS, 0, 0);
    // Clears the margin first, so that a value equal to the marker from before cannot pass for the
    // posted one. This message is sent and takes effect before the call returns, whereas the
    // marker is posted and waits its turn in the queue.
    m_dialog.Send(edit, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(0, 0));
    PostMessageA(edit, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(kMarkerMargin, 0));
    const bool handled = WaitUntil([&] { return LOWORD(m_dialog.Send(edit, EM_GETMARGINS, 0, 0)) == kMarkerMargin; },
                                   Milliseconds(10000),
                                   Milliseconds(10));
    // EM_GETMARGINS returns the left margin in the low word and the right one in the high word,
    // the layout EM_SETMARGINS takes, so the value goes back as it came. This runs before the
    // throw, so a timeout restores the margins too.
    m_dialog.Send(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, before);
    if (!handled)
        throw CDriverError("the program handled no posted message within 10 s");
}

bool CSorvaneSession::WaitPastArmedTimers(Milliseconds timeout) const
{
    // A new number for each call keeps a marker saved by an earlier call from ending this wait
    // early.
    static unsigned s_serial = 0;
    const std::string marker = "<timer marker " + std::to_string(++s_serial) + ">";
    m_dialog.SetText(SorvaneId::SearchText, marker);
    if (!WaitUntil([&] { return ReadSetting("SearchText") == marker; }, timeout))
        return false;
    // The save writes its keys one by one, rewriting the file each time:
    // its handler has returned once a message posted now is handled.
    WaitForPostedMessages();
    return true;
}

HWND CSorvaneSession::WaitForAboutBox(Milliseconds timeout) const
{
    return WaitForDialogWindow(m_process->Id(), "About Sorvane", timeout);
}
