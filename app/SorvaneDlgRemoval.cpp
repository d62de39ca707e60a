// Removing the selected files on the worker: Delete, for good, after its
// access test and its question; Move to Recycle Bin after its question.
// Whatever comes of either, the list is rebuilt a second later.
#include "app/SorvaneDlg.h"

#include <utility>

#include "actions/DeleteFiles.h"
#include "actions/ProblemMessage.h"
#include "actions/win32/FileSystemDeleteOperations.h"
#include "framework/system/UserNumber.h"
#include "framework/ui/AppMessageBox.h"

namespace
{

// How a removal speaks of itself.
struct RemovalTexts
{
    const char* doing;         // "Deleting"
    const char* problemPrefix; // "Problem deleting: "
    const char* name;          // "Delete"
    const char* done;          // "deleted"
};

// The values are positional, in the order of the struct's fields. The prefix carries its own colon
// and space, while the name and the last word are joined into the end status with spaces added
// there.
constexpr RemovalTexts kDeleteTexts = {"Deleting", "Problem deleting: ", "Delete", "deleted"};
constexpr RemovalTexts kRecycleTexts = {"Moving to the Recycle Bin",
                                        "Problem moving to the Recycle Bin: ",
                                        "Move to Recycle Bin",
                                        "moved to the Recycle Bin"};

class CRemoveJob : public CActionJob
{
public:
    // The base class is initialized first, so paths.size() is read before paths is moved into
    // m_paths.
    CRemoveJob(std::vector<std::string> paths, FileOperation remove, const RemovalTexts& texts)
        : CActionJob(texts.doing, paths.size()), m_paths(std::move(paths)), m_remove(std::move(remove)), m_texts(texts)
    {
    }

    void Run() override { RemoveFiles(m_paths, m_remove, m_texts.problemPrefix, m_progress, m_outcome); }

    // Called by TakeActionEnd after the worker has marked its end, so m_outcome is read here
    // without a lock.
    ActionEnd End(HWND owner) override
    {
        if (!m_outcome.problems.empty())
            AppMessageBox(owner, BuildProblemMessage(m_outcome.problems).c_str());
        ActionEnd end;
        end.refreshesList = true;
        const std::string removed = UserNumber(m_outcome.removed);
        // Stopped after 3 of 10 files, Delete reads "Delete stopped: 3 of 10 files deleted"; run
        // to its end with all 10 removed, it reads "10 files deleted". The count is of files
        // removed, not of files tried.
        end.status = EndedEarly() ? std::string(m_texts.name) + " stopped: " + removed + " of " + UserNumber(Total()) +
                                        " files " + m_texts.done
                                  : removed + " files " + m_texts.done;
        return end;
    }

private:
    const std::vector<std::string> m_paths;
    const FileOperation m_remove;
    // A reference, not a copy: the texts must outlive the job, as the two constants above do.
    const RemovalTexts& m_texts;
    RemovalOutcome m_outcome;
};

// Delete's first step: no file is deleted while any of them may not be.
class CDeleteCheckJob : public CActionJob
{
public:
    CDeleteCheckJob(std::vector<std::string> paths, FileOperation remove)
        : CActionJob("Checking before deleting", paths.size()), m_paths(std::move(paths)), m_remove(std::move(remove))
    {
    }

    void Run() override { m_locked = FindLockedFiles(m_paths, MayWriteFile, m_progress); }

    // With 10 files selected and one of them locked, the problem is shown, no question is asked
    // and none of the 10 is deleted. After that, or after any answer but Yes, the end stays empty
    // and EndAction restores the earlier status text. Only Yes sets a next step.
    ActionEnd End(HWND owner) override
    {
        ActionEnd end;
        if (EndedEarly())
            end.status = "Delete stopped before any file was deleted";
        else if (!m_locked.empty())
            AppMessageBox(owner, BuildProblemMessage(m_locked).c_str());
        else if (AppMessageBox(owner, DeleteQuestion(m_paths.size()).c_str(), MB_YESNO) == IDYES)
            end.next = std::make_unique<CRemoveJob>(m_paths, m_remove, kDeleteTexts);
        return end;
    }

private:
    // The removal gets a copy of this same list, so the files deleted are the ones checked and
    // counted in the question, whatever is selected by then.
    const std::vector<std::string> m_paths;
    // Not called by this job, only handed on to the removal that follows it.
    const FileOperation m_remove;
    std::vector<std::string> m_locked;
};

} // namespace

// Asks nothing yet: the question comes in the check's End, once no file was found locked.
std::unique_ptr<CActionJob> CSorvaneDlg::PrepareDelete()
{
    return std::make_unique<CDeleteCheckJob>(SelectedPaths(), m_files.deleteFile);
}

std::unique_ptr<CActionJob> CSorvaneDlg::PrepareMoveToRecycleBin()
{
    // Read once, before the question, so that the number asked about and the files moved come from
    // one list.
    std::vector<std::string> paths = SelectedPaths();
    const std::string question = "Move " + UserNumber(paths.size()) + " files to the Recycle Bin?";
    // Without a job RunAction ends the action at once, and the list is not refreshed.
    if (AppMessageBox(m_window, question.c_str(), MB_YESNO) != IDYES)
        return nullptr;
    return std::make_unique<CRemoveJob>(std::move(paths), MoveFileToRecycleBin, kRecycleTexts);
}
