#pragma once
// Text of several lines, as Windows programs exchange it.
#include <string>
#include <vector>

// The lines in their order with CR LF between them and none after the last:
// "" for no lines. The lines are taken as they are.
std::string JoinLines(const std::vector<std::string>& lines);
