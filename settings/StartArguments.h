#pragma once
// What the program's command line asks the dialog to start with instead of
// the stored folder and name pattern.
#include <optional>
#include <string>
#include <vector>

struct StartArguments
{
    std::string folder;
    // Without it the stored name pattern stays.
    std::optional<std::string> namePattern;
};

// From the arguments after the program's name: a folder, or a folder and a
// name pattern (Sorvane.exe "D:\Projects" "*.cpp"). Nothing for anything
// else: no argument, more than two, an empty or blank one; the stored
// settings then stand. A folder that ends in a double quote ends in a
// backslash instead: the platform's splitting turns a quoted folder with its
// closing backslash ("D:\", as Explorer passes a drive) into D:", and no
// Windows path holds a quote.
std::optional<StartArguments> ParseStartArguments(const std::vector<std::string>& arguments);
