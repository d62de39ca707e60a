#pragma once
// Starting a file with the application the registry associates with its
// extension, read from HKEY_CLASSES_ROOT down to the "open" command.
#include "text/TextBuffer.h"

// The "open" command template of extension (with or without its dot).
// True with command set; false with message replaced by the reason, command
// untouched. Every registry key opened is closed before it returns.
bool LookUpOpenCommand(const char* extension, CTextBuffer& command, CTextBuffer& message);

// Starts the registered application for path, in the current directory
// "c:\", and does not wait for it. True when a process started; false otherwise,
// with *message (when given) replaced by the reason.
bool LaunchAssociatedApp(const char* path, CTextBuffer* message = nullptr);
