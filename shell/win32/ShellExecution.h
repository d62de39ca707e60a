#pragma once
// Handing a file to the shell's own execution of a verb: how a class opens
// that names no command of its own (a packaged application, a
// DelegateExecute handler). An interface, so that a test can stand in for
// the shell.
#include <windows.h>

class IShellExecution
{
public:
    virtual ~IShellExecution() = default;
    // Carries out verb on path (both in the process's code page) as the file
    // class className registers it, and does not wait for what it starts.
    // ERROR_SUCCESS when done, otherwise the platform's error code.
    virtual DWORD Execute(const char* path, const char* verb, const char* className) = 0;
};

// The shell's ShellExecuteExW, in the current folder "c:\", without
// showing a message of its own.
class CShellExecution : public IShellExecution
{
public:
    DWORD Execute(const char* path, const char* verb, const char* className) override;
};
