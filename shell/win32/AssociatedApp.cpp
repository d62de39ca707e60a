#include "shell/win32/AssociatedApp.h"

#include "framework/system/SystemErrorText.h"
#include "framework/system/UniqueHandle.h"
#include "shell/CommandLine.h"
#include "shell/win32/ClassesKey.h"

#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace
{

constexpr char kVerb[] = "open";
// Named by its full path: a program of that name beside ours or in the
// current folder must not stand in for it.
constexpr char kFileManagerTemplate[] = "%SystemRoot%\\explorer.exe /select,%1";
// Where Explorer keeps the class the user chose with "Open with... / Always".
constexpr char kUserChoices[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\";
constexpr UINT kSystemDirectoryBufferSize = 128;

// The pieces replace the message's text; false for the caller to return.
bool Fail(CTextBuffer& message, std::initializer_list<const char*> pieces)
{
    message.Assign("");
    for (const char* piece : pieces)
        message.Append(piece);
    return false;
}

bool FailCorrupt(CTextBuffer& message, const char* keyName)
{
    return Fail(message,
                {"Problem looking up information for extension: ", keyName, " Windows registry may be corrupt."});
}

// The first of values that is a text other than blanks: a class name, a handler.
std::optional<std::string> FirstText(const std::vector<RegistryValue>& values)
{
    for (const RegistryValue& value : values)
    {
        if ((value.type == REG_SZ || value.type == REG_EXPAND_SZ) && !IsBlank(value.Text().c_str()))
            return value.Text();
    }
    return std::nullopt;
}

bool EnvironmentVariable(const char* name, CTextBuffer& value)
{
    std::string buffer(MAX_PATH, '\0');
    for (;;)
    {
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableA(name, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND)
            return false;
        if (length < buffer.size())
        {
            value.Assign(buffer.c_str());
            return true;
        }
        buffer.resize(length);
    }
}

// The template of the first value that holds one. A value that is not a
// string gives its bytes up to a NUL.
std::optional<std::string> FirstCommandTemplate(const std::vector<RegistryValue>& values)
{
    for (const RegistryValue& value : values)
    {
        const std::string text = value.type == REG_EXPAND_SZ
                                     ? ExpandVariables(value.Text().c_str(), EnvironmentVariable).Text()
                                     : value.Text();
        // An empty template would make the quoted path the program, so that the
        // file itself would run instead of anything the registry names.
        if (!IsBlank(text.c_str()))
            return text;
    }
    return std::nullopt;
}

// The class the user chose for the extension in Explorer, when it is registered.
std::optional<std::string> UserChoice(const std::string& keyName)
{
    UniqueRegistryKey choice;
    if (RegOpenKeyExA(
            HKEY_CURRENT_USER, (kUserChoices + keyName + "\\UserChoice").c_str(), 0, KEY_READ, choice.put()) !=
        ERROR_SUCCESS)
        return std::nullopt;
    const std::optional<RegistryValue> progId = ReadRegistryValue(choice.get(), "ProgId");
    std::optional<std::string> className = progId ? FirstText({*progId}) : std::nullopt;
    if (!className || !CClassesKey(className->c_str()).Exists())
        return std::nullopt;
    return className;
}

bool StartProgram(const char* commandTemplate, const char* path, CTextBuffer& reason)
{
    char systemDirectory[kSystemDirectoryBufferSize] = "";
    GetSystemDirectoryA(systemDirectory, kSystemDirectoryBufferSize);
    CTextBuffer commandLine;
    if (!BuildCommandLine(commandTemplate, path, systemDirectory, commandLine))
        return Fail(reason, {"Command line too long to start the program for: ", path});

    // CreateProcessA may write into its command line.
    char writableLine[kMaxCommandLineLength + 1];
    std::memcpy(writableLine, commandLine.Text(), static_cast<size_t>(commandLine.GetLength()) + 1);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_RESTORE;
    // Nothing waits for the application: both handles go at the end of the scope.
    UniqueProcessInformation started;
    if (!CreateProcessA(
            nullptr, writableLine, nullptr, nullptr, FALSE, 0, nullptr, kWorkingFolder, &startup, started.put()))
        return Fail(reason, {"Unable to start the program for: ", path});
    return true;
}

} // namespace

bool LookUpOpenCommand(const char* extension, OpenCommand& command, CTextBuffer& message)
{
    const std::string keyName = (extension[0] == '.' ? "" : ".") + std::string(extension);
    const char* name = keyName.c_str();

    std::optional<std::string> className = UserChoice(keyName);
    if (!className)
    {
        const CClassesKey extensionKey(name);
        if (!extensionKey.Exists())
            return Fail(message, {"Extension: ", name, " is not registered."});
        className = FirstText(extensionKey.Values(nullptr));
        if (!className)
            return FailCorrupt(message, name);
    }

    const CClassesKey shellKey = CClassesKey(className->c_str()).Child("shell");
    if (!shellKey.Exists())
        return FailCorrupt(message, name);
    const CClassesKey verbKey = shellKey.Child(kVerb);
    if (!verbKey.Exists())
        return Fail(message, {"Extension: ", name, " is registered.  But does not have action: ", kVerb});
    const CClassesKey commandKey = verbKey.Child("command");
    // A packaged application's verb has no command; a handler named by
    // DelegateExecute takes the place of the command beside it.
    if (!commandKey.Exists() || FirstText(commandKey.Values("DelegateExecute")))
    {
        command.by = OpenBy::Shell;
        command.className.Assign(className->c_str());
        command.commandTemplate.Assign("");
        return true;
    }
    const std::optional<std::string> commandTemplate = FirstCommandTemplate(commandKey.Values(nullptr));
    if (!commandTemplate)
        return FailCorrupt(message, name);
    command.by = OpenBy::Program;
    command.className.Assign(className->c_str());
    command.commandTemplate.Assign(commandTemplate->c_str());
    return true;
}

bool LaunchAssociatedApp(const char* path, IShellExecution& shell, CTextBuffer* message)
{
    CTextBuffer unused;
    CTextBuffer& reason = message != nullptr ? *message : unused;

    const CTextBuffer normalPath = NormalisePath(path);
    CTextBuffer extension;
    extension.AssignExtensionPart(normalPath.Text());
    OpenCommand command;
    if (!LookUpOpenCommand(extension.Text(), command, reason))
        return false;
    if (command.by == OpenBy::Program)
        return StartProgram(command.commandTemplate.Text(), normalPath.Text(), reason);

    const DWORD error = shell.Execute(normalPath.Text(), kVerb, command.className.Text());
    if (error != ERROR_SUCCESS)
        return Fail(reason, {normalPath.Text(), ": ", SystemErrorText(error).c_str()});
    return true;
}

bool LaunchAssociatedApp(const char* path, CTextBuffer* message)
{
    CShellExecution shell;
    return LaunchAssociatedApp(path, shell, message);
}

bool ShowInFileManager(const char* path, CTextBuffer* message)
{
    CTextBuffer unused;
    return StartProgram(kFileManagerTemplate, path, message != nullptr ? *message : unused);
}
