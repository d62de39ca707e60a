#pragma once
// An action on the selected results that runs on the worker: what the dialog
// shows of it while it runs, and what it does on the dialog's thread once
// the worker is done.
#include <windows.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "actions/FilesProgress.h"
#include "framework/system/WorkerRun.h"

class CActionJob;

// What follows the end of one step of an action.
struct ActionEnd
{
    // The status line's text afterwards; none gives back what it showed
    // before the action.
    std::optional<std::string> status;
    // A new search rebuilds the list a second later, as after Delete.
    bool refreshesList = false;
    // The action's next step, started at once (Delete's removal after its
    // question).
    std::unique_ptr<CActionJob> next;
};

class CActionJob : public CWorkerJob
{
public:
    // doing names the work in the status line ("Searching text"); total is
    // the number of files it goes through.
    CActionJob(const char* doing, size_t total) : m_progress(StopFlag()), m_doing(doing), m_total(total) {}

    // "Searching text: 1,234 of 5,000 files", the numbers as the user reads
    // them.
    std::string ProgressText() const;
    size_t FilesBegun() const { return m_progress.FilesBegun(); }
    size_t Total() const { return m_total; }

    // On the dialog's thread once the worker has ended: tells the user what
    // came of it (in message boxes owned by owner), and says what follows. A
    // failure of the worker has been told already.
    virtual ActionEnd End(HWND owner) = 0;

protected:
    // Stop came, or the worker failed, before the work was done.
    bool EndedEarly() const { return StopRequested() || Failure() != WorkerFailure::None; }

    CFilesProgress m_progress;

private:
    const char* m_doing;
    size_t m_total;
};
