#include "actions/ProblemMessage.h"

std::string BuildProblemMessage(const std::vector<std::string>& lines)
{
    std::string message;
    for (size_t i = 0; i < lines.size() && i < kProblemDisplayLimit; ++i)
        message += lines[i] + '\n';
    return message;
}
