#include "actions/DeleteFiles.h"

#include "actions/ProblemMessage.h"

#include <cstdio>

std::vector<std::string> FindLockedFiles(const std::vector<std::string>& paths, const FileOperation& mayWrite,
                                         CFilesProgress& progress)
{
    std::vector<std::string> problems;
    for (const std::string& path : paths)
    {
        if (progress.StopRequested())
            break;
        progress.BeginFile();
        if (!mayWrite(path.c_str()))
            problems.push_back("File is locked: " + path);
    }
    return problems;
}

std::string DeleteQuestion(size_t count)
{
    char question[96];
    std::snprintf(question,
                  sizeof question,
                  "Are you sure that you want to permenantly delete %ld files",
                  static_cast<long>(count));
    return question;
}

void RemoveFiles(const std::vector<std::string>& paths, const FileOperation& remove, const char* problemPrefix,
                 CFilesProgress& progress, RemovalOutcome& outcome)
{
    for (const std::string& path : paths)
    {
        if (progress.StopRequested())
            break;
        progress.BeginFile();
        if (remove(path.c_str()))
        {
            ++outcome.removed;
            continue;
        }
        outcome.problems.push_back(problemPrefix + path);
        if (outcome.problems.size() >= kProblemDisplayLimit)
            break;
    }
}
