#pragma once
// The program's command line as narrow texts.
#include <optional>
#include <string>
#include <vector>

// The arguments after the program's name in commandLine (GetCommandLineW),
// split as the platform splits them (CommandLineToArgvW: blanks apart,
// double quotes group, backslashes before a quote escape it), each
// converted exactly to the process's code page. Nothing when an argument
// has no exact form there (under UTF-8, a lone surrogate): it must not
// stand for another folder.
std::optional<std::vector<std::string>> ProgramArguments(const wchar_t* commandLine);
