#pragma once
// What a folder tree holds, to show that an action changed nothing but what
// it was asked to change.
#include <string>
#include <vector>

// One line per entry below root (an absolute path), sorted: its path
// relative to root, then "<folder>" for a folder, or a file's size,
// last-write time and a hash of its bytes. Names are taken exactly as stored
// (trailing dots and blanks included) and paths may exceed MAX_PATH.
std::vector<std::string> SnapshotTree(const std::string& root);
