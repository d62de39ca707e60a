#pragma once
// What the program's command line asks the dialog to start with instead of
// the stored folder and name pattern.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct StartArguments
{
    std::string folder;
    // Without it the stored name pattern stays.
    std::optional<std::string> namePattern;
};

// A folder made complete against the current folder, as the search would
// resolve it; "" when it does not resolve.
using FolderResolver = std::function<std::string(const std::string& folder)>;

// From the arguments after the program's name: a folder, or a folder and a
// name pattern (Sorvane.exe "D:\Projects" "*.cpp"). Nothing for anything
// else: no argument, more than two, an empty or blank one; the stored
// settings then stand.
// No Windows path holds a double quote: one in the first argument is the
// closing quote of a folder that ended in a backslash ("D:\", as Explorer
// passes a drive), which the platform's splitting took for a quote of the
// folder's text, joining what followed to it (D:" *.cpp). The backslash is
// put back and what followed split again as the user wrote it.
// A folder that is not complete as given (".", "sub", "\data", "D:sub") is
// made complete by resolve, so that it names the same folder at the next
// start; it stays as given when it does not resolve.
std::optional<StartArguments> ParseStartArguments(const std::vector<std::string>& arguments,
                                                  const FolderResolver& resolve);
