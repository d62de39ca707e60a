#include "driver/SorvaneSession.h"

#include "support/DriverError.h"
#include "driver/SorvaneControls.h"
#include "driver/TopWindows.h"

#include <algorithm>

namespace
{
const char kStatusMark[] = "<status line marked by the test driver>";

HWND WaitForMainDialog(const CAppProcess& process)
{
    HWND dialog = WaitForDialogWindow(process.Id(), "Sorvane", Milliseconds(15000));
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

CSorvaneSession::CSorvaneSession()
    : m_process(SorvaneExePath(), m_currentFolder.Root()),
      m_dialog(WaitForMainDialog(m_process), m_process.Handle())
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
    if (m_dialog.IsEnabled(SorvaneId::Stop))
        return false;
    for (int id : SorvaneId::kCriterionControls)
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
    CStopwatch idleFor;
    bool wasIdle = false;
    return WaitUntil(
        [&] {
            const bool idle = IsIdle();
            if (idle && !wasIdle)
                idleFor = CStopwatch();
            wasIdle = idle;
            return idle && idleFor.Elapsed() >= Milliseconds(500);
        },
        timeout);
}

CSorvaneSession::ListRestart CSorvaneSession::WaitForListRestart(int listedBefore, int total,
                                                               Milliseconds timeout) const
{
    ListRestart seen;
    int listed = listedBefore;
    seen.cleared = WaitUntil(
        [&] {
            const int now = m_dialog.ListCount(SorvaneId::Results);
            seen.mostListed = std::max(seen.mostListed, now);
            seen.filledMeanwhile = seen.filledMeanwhile || now == total;
            const bool dropped = now < listed;
            listed = now;
            return dropped;
        },
        timeout, Milliseconds(5));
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
    return WaitUntil([this] { return !StatusMarked() && IsIdle(); }, timeout);
}

HWND CSorvaneSession::WaitForAboutBox(Milliseconds timeout) const
{
    return WaitForDialogWindow(m_process.Id(), "About Sorvane", timeout);
}
