/*
 * Checks the search for locked files, the wording of the delete question and the removal of a list
 * of files, without touching a disk. Each test hands over the function made by a
 * CRecordingOperation in place of a real file call; it logs the paths, refuses chosen ones and can
 * raise the stop flag in the middle of a run. A CFilesProgress built on that same flag carries the
 * stop to the loop under test and counts the files begun, so calls, count and result can be
 * compared.
 */
#include "actions/DeleteFiles.h"
#include "unit/NumberedTexts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <vector>

namespace
{

using Strings = std::vector<std::string>;

// Records every file it is asked about; refuses those in refused, and asks
// for the stop once it has been asked about stopAt.
class CRecordingOperation
{
public:
    std::set<std::string> refused;
    std::string stopAt;
    Strings asked;
    std::atomic<bool> stop{false};

    FileOperation Operation()
    {
        // The function returned holds a pointer to this object, so the recorder must outlive its
        // last call.
        return [this](const char* path) {
            asked.push_back(path);
            if (path == stopAt)
                stop = true;
            // Raising the stop does not change the answer: the file that raises it is still
            // accepted or refused by its own path.
            return refused.count(path) == 0;
        };
    }
};

TEST(FindLockedFiles, TestsEveryFileInOrderAndNamesEachLockedOne)
{
    CRecordingOperation mayWrite;
    const Strings paths = NumberedTexts("C:\\r", 12);
    mayWrite.refused = {paths[1], paths[11]};
    CFilesProgress progress(mayWrite.stop);
    EXPECT_EQ(FindLockedFiles(paths, mayWrite.Operation(), progress),
              (Strings{"File is locked: C:\\r2", "File is locked: C:\\r12"}));
    EXPECT_EQ(mayWrite.asked, paths);
    EXPECT_EQ(progress.FilesBegun(), paths.size());
}

TEST(FindLockedFiles, StopEndsTheTestAtTheNextFile)
{
    CRecordingOperation mayWrite;
    const Strings paths = NumberedTexts("C:\\r", 5);
    mayWrite.refused = {paths[0], paths[4]};
    // The flag rises while C:\r2 is being asked about, so that file still counts as begun but
    // C:\r3 is not asked about, and the lock on C:\r5 stays unreported.
    mayWrite.stopAt = paths[1];
    CFilesProgress progress(mayWrite.stop);
    EXPECT_EQ(FindLockedFiles(paths, mayWrite.Operation(), progress), Strings{"File is locked: C:\\r1"});
    EXPECT_EQ(mayWrite.asked, (Strings{paths[0], paths[1]}));
    EXPECT_EQ(progress.FilesBegun(), 2u);
}

TEST(DeleteQuestion, CountsTheFilesAsTheProgramAlwaysAsked)
{
    EXPECT_EQ(DeleteQuestion(3), "Are you sure that you want to permenantly delete 3 files");
    EXPECT_EQ(DeleteQuestion(65535), "Are you sure that you want to permenantly delete 65535 files");
}

TEST(RemoveFiles, RemovesInOrderPastFailuresUntilTheTenth)
{
    const Strings eleven = NumberedTexts("C:\\s", 11);
    const struct
    {
        const char* name;
        Strings paths;
        std::set<std::string> refused;
        size_t asked;
        size_t removed;
        size_t problems;
    } rows[] = {
        {"all removed", {"C:\\a", "C:\\b", "C:\\c"}, {}, 3, 3, 0},
        {"one refused, the others removed", {"C:\\a", "C:\\b", "C:\\c"}, {"C:\\b"}, 3, 2, 1},
        {"the tenth failure ends it", eleven, {eleven.begin(), eleven.end()}, 10, 0, 10},
        {"nothing to remove", {}, {}, 0, 0, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        CRecordingOperation remove;
        remove.refused = row.refused;
        CFilesProgress progress(remove.stop);
        RemovalOutcome outcome;
        RemoveFiles(row.paths, remove.Operation(), "Problem deleting: ", progress, outcome);
        // The expected calls are the first paths of the row, so asked must not exceed their
        // number. In the third row eleven paths give ten calls: the tenth refusal ends the run
        // before C:\s11.
        const Strings asked(row.paths.begin(), row.paths.begin() + row.asked);
        EXPECT_EQ(remove.asked, asked);
        EXPECT_EQ(outcome.removed, row.removed);
        Strings problems;
        for (const std::string& path : asked)
        {
            if (row.refused.count(path))
                problems.push_back("Problem deleting: " + path);
        }
        EXPECT_EQ(outcome.problems, problems);
        EXPECT_EQ(outcome.problems.size(), row.problems);
        EXPECT_EQ(progress.FilesBegun(), row.asked);
    }
}

TEST(RemoveFiles, StopLeavesTheRestUntouched)
{
    CRecordingOperation remove;
    const Strings paths = NumberedTexts("C:\\s", 6);
    remove.refused = {paths[0]};
    remove.stopAt = paths[2];
    CFilesProgress progress(remove.stop);
    RemovalOutcome outcome;
    RemoveFiles(paths, remove.Operation(), "Problem moving: ", progress, outcome);
    EXPECT_EQ(remove.asked, (Strings{paths[0], paths[1], paths[2]}));
    // C:\s1 is refused; C:\s2 and C:\s3 are removed. The stop raised during C:\s3 does not
    // discount it, which gives two removed out of three begun.
    EXPECT_EQ(outcome.removed, 2u);
    EXPECT_EQ(outcome.problems, Strings{"Problem moving: C:\\s1"});
    EXPECT_EQ(progress.FilesBegun(), 3u);
}

} // namespace
