// An action on the worker, from its button, key or menu item to the end of
// its last step: the dialog's controls meanwhile, the progress, the end.
#include "app/SorvaneDlg.h"

#include "framework/ui/AppMessageBox.h"

namespace
{

constexpr UINT kShowProgressMs = 100;

} // namespace

// The old status text is copied before any step writes its own, so that EndAction can put it back.
// m_action must be set before EnableActions runs, because IsAtHand tells by it which buttons stay
// enabled.
void CSorvaneDlg::BeginAction()
{
    auto action = std::make_unique<RunningAction>();
    action->statusBefore = m_status.GetText();
    m_action = std::move(action);
    EnableForWork(true);
    EnableActions();
}

// Serves the first step, from RunAction, and each later one, from TakeActionEnd. A step that
// cannot start ends the whole action here, so callers need no clean-up of their own.
void CSorvaneDlg::StartActionStep(std::unique_ptr<CActionJob> job)
{
    std::shared_ptr<CActionJob> step = std::move(job);
    std::unique_ptr<CWorkerRun> run;
    try
    {
        run = CWorkerRun::Start(m_window, WM_WORKER_WAKE_UP, step);
    }
    catch (...)
    {
        EndAction({});
        throw;
    }
    if (!run)
    {
        EndAction({});
        AppMessageBox(m_window, "The action could not be started.");
        return;
    }
    // Stored only once the run exists: until then ShowActionProgress and TakeActionEnd find no
    // step to work on.
    m_action->job = std::move(step);
    m_action->run = std::move(run);
    ShowActionProgress();
    if (!IsWindowVisible(m_progress.GetSafeHwnd()))
    {
        m_progress.Show(true);
        // The layout passes over hidden controls.
        LayoutControls();
    }
    SetTimer(m_window, IDT_SHOW_PROGRESS, kShowProgressMs, nullptr);
}

void CSorvaneDlg::ShowActionProgress()
{
    if (!m_action || !m_action->job)
        return;
    const CActionJob& job = *m_action->job;
    const std::string text = job.ProgressText();
    if (m_status.GetText() != text)
        m_status.SetText(text.c_str());
    m_progress.SetProgress(job.FilesBegun(), job.Total());
}

// Returns without effect until the running step has marked its end, so an early or repeated call
// does no harm.
void CSorvaneDlg::TakeActionEnd()
{
    if (!m_action || !m_action->run || !m_action->job->HasEnded())
        return;
    KillTimer(m_window, IDT_SHOW_PROGRESS);
    ShowActionProgress();
    // The worker's last act was to mark the end: its thread ends at once.
    m_action->run.reset();
    // A message box below lets window messages in, which may call this method again: with the run
    // already reset, the check at the top returns before it touches the moved job. m_action itself
    // stays set, so the action still counts as running.
    const std::shared_ptr<CActionJob> job = std::move(m_action->job);
    ActionEnd end;
    try
    {
        if (job->Failure() == WorkerFailure::OutOfMemory)
            AppMessageBox(m_window, "Not enough memory to complete the action.");
        else if (job->Failure() == WorkerFailure::Unexpected)
            AppMessageBox(m_window, "The action could not be completed.");
        end = job->End(m_window);
    }
    catch (...)
    {
        EndAction({});
        throw;
    }
    // Outside the try block because StartActionStep ends the action itself when it fails. A next
    // step keeps the same m_action, and with it the status text from before the first step.
    if (end.next)
        StartActionStep(std::move(end.next));
    else
        EndAction(end);
}

void CSorvaneDlg::EndAction(const ActionEnd& end)
{
    KillTimer(m_window, IDT_SHOW_PROGRESS);
    m_progress.Show(false);
    if (end.status)
        m_status.SetText(end.status->c_str());
    else if (m_action)
        m_status.SetText(m_action->statusBefore.c_str());
    // Must come before EnableActions, which would otherwise still offer only the actions that read
    // the list.
    m_action.reset();
    EnableForWork(false);
    EnableActions();
    if (end.refreshesList)
        RearmSearchTimer();
    if (m_searchDue)
    {
        // Cleared before the start, so that one due search is started once.
        m_searchDue = false;
        StartSearch();
    }
}
