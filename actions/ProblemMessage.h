#pragma once
// One message for the problems met while acting on several files.
#include <string>
#include <vector>

// At most this many problem lines are shown in one message.
constexpr size_t kProblemDisplayLimit = 10;

// The first kProblemDisplayLimit lines, each followed by "\n", the last too.
std::string BuildProblemMessage(const std::vector<std::string>& lines);
