#include "actions/DeleteFiles.h"

#include "actions/ProblemMessage.h"

#include <cstdio>

bool DeleteFilesAfterConfirmation(const std::vector<std::string>& paths, IDeleteOperations& operations)
{
    std::vector<std::string> problems;
    for (const std::string& path : paths)
        if (!operations.MayWrite(path.c_str()))
            problems.push_back("File is locked: " + path);
    if (!problems.empty())
    {
        operations.ShowProblems(BuildProblemMessage(problems).c_str());
        return false;
    }

    char question[96];
    std::snprintf(question,
                  sizeof question,
                  "Are you sure that you want to permenantly delete %ld files",
                  static_cast<long>(paths.size()));
    if (!operations.Confirm(question))
        return false;

    for (const std::string& path : paths)
    {
        if (operations.Remove(path.c_str()))
            continue;
        problems.push_back("Problem deleting: " + path);
        if (problems.size() >= kProblemDisplayLimit)
            break;
    }
    if (!problems.empty())
        operations.ShowProblems(BuildProblemMessage(problems).c_str());
    return true;
}
