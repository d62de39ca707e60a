#pragma once
// Turning a registered "open" command template and a file's path into the
// command line that starts the file's application.
#include "text/TextBuffer.h"

#include <functional>

// The longest command line that is started.
constexpr int kMaxCommandLineLength = 1023;
// The current folder of every started program, also what "%W" stands for.
constexpr char kWorkingFolder[] = "c:\\";

// path with every doubled backslash made single, then every slash made a
// backslash; the two backslashes that begin a network path stay.
CTextBuffer NormalisePath(const char* path);

// The system root with a closing backslash, from the system directory:
// C:\Windows\system32 gives C:\Windows\.
CTextBuffer SystemRootFromDirectory(const char* systemDirectory);

// A variable's value by name: true with value set, false when it is not set.
using VariableLookup = std::function<bool(const char* name, CTextBuffer& value)>;

// text with every "%NAME%" whose variable lookup finds replaced by its
// value; NAME is a letter or "_" followed by one or more letters, digits,
// "_" and parentheses ("%ProgramFiles(x86)%"). Anything else, an unset
// variable included, stays as it is; a value is not expanded again.
CTextBuffer ExpandVariables(const char* text, const VariableLookup& lookup);

// Fills the first "%SystemRoot%" of commandTemplate (with the character after
// it) from systemDirectory, then the shell's placeholders: "%1", "%0", "%L",
// "%D", "%V" and "%~1" each become path, in double quotes unless the template
// already quotes the placeholder; "%W" becomes kWorkingFolder and "%%" a
// single "%"; every other "%" before a letter, a digit, "*" or "~" is dropped
// with that character ("%*", "%2", "%I": a file is started with no further
// arguments), unless it begins a "%NAME%" as above, which stays. Without a
// path placeholder the quoted path follows the template after a blank. The
// template is filled in one pass before the path goes in, so a path cannot
// change the command beyond its quotes.
// True with commandLine set; false when the result would exceed
// kMaxCommandLineLength characters (commandLine is then unchanged).
bool BuildCommandLine(const char* commandTemplate, const char* path, const char* systemDirectory,
                      CTextBuffer& commandLine);
