#pragma once
// Starting a file with the application that the registry associates with its
// extension, found as Windows finds it: the user's choice for the extension,
// then the extension's class among the user's classes and the machine's,
// down to that class's "open" verb.
#include "shell/win32/ShellExecution.h"
#include "text/TextBuffer.h"

enum class OpenBy
{
    // The command template is started as a process of its own.
    Program,
    // The verb has no command: the shell carries it out.
    Shell,
};

// How the registry says a file of an extension opens.
struct OpenCommand
{
    OpenBy by = OpenBy::Program;
    // The class whose "open" verb was found.
    CTextBuffer className;
    // For OpenBy::Program: the template, the variables of an expandable value
    // expanded.
    CTextBuffer commandTemplate;
};

// How files of extension (with or without its dot) open. True with command
// set; false with message replaced by the reason, command untouched. Every
// registry key opened is closed before it returns.
bool LookUpOpenCommand(const char* extension, OpenCommand& command, CTextBuffer& message);

// Starts the registered application for path, in the current directory
// "c:\", and does not wait for it; a class without an open command goes to
// shell. True when it started; false otherwise, with *message (when given)
// replaced by the reason.
bool LaunchAssociatedApp(const char* path, IShellExecution& shell, CTextBuffer* message = nullptr);
// The same with the platform's shell.
bool LaunchAssociatedApp(const char* path, CTextBuffer* message = nullptr);

// Shows path's folder in the system's file manager with path selected
// (explorer.exe of the Windows folder, "/select," and the quoted path), as
// the launch above starts a program; does not wait for it. True when it
// started; false otherwise, with *message (when given) replaced by the reason.
bool ShowInFileManager(const char* path, CTextBuffer* message = nullptr);
