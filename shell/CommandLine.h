#pragma once
// Turning a registered "open" command template and a file's path into the
// command line that starts the file's application.
#include "text/TextBuffer.h"

// The longest command line that is started.
constexpr int kMaxCommandLineLength = 1023;

// path with every doubled backslash made single, then every slash made a
// backslash; the two backslashes that begin a network path stay.
CTextBuffer NormalisePath(const char* path);

// The system root with a closing backslash, from the system directory:
// C:\Windows\system32 gives C:\Windows\.
CTextBuffer SystemRootFromDirectory(const char* systemDirectory);

// Fills the first "%SystemRoot%" of commandTemplate (with the character after
// it) from systemDirectory, then puts path in place of the first "%1", in
// double quotes unless the template already quotes "%1"; without "%1" the
// quoted path follows the template after a blank. The root is filled before
// the path goes in, so a path cannot change the command beyond its quotes.
// True with commandLine set; false when the result would exceed
// kMaxCommandLineLength characters (commandLine is then unchanged).
bool BuildCommandLine(const char* commandTemplate, const char* path, const char* systemDirectory,
                     CTextBuffer& commandLine);
