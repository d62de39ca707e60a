#include "shell/win32/AssociatedApp.h"

#include "framework/UniqueHandle.h"
#include "shell/CommandLine.h"

#include <cstring>
#include <initializer_list>

namespace
{

constexpr char kAction[] = "open";
constexpr LONG kProgIdBufferSize = 64;
constexpr LONG kTemplateBufferSize = 128;
constexpr UINT kSystemDirectoryBufferSize = 128;

bool OpenKey(HKEY parent, const char* name, UniqueRegistryKey& key)
{
    return RegOpenKeyExA(parent, name, 0, KEY_READ, key.put()) == ERROR_SUCCESS;
}

// The key's default value into buffer; the last byte always ends the text, as
// a value that is not a string need not.
LONG ReadDefaultValue(HKEY key, char* buffer, LONG size)
{
    std::memset(buffer, 0, static_cast<size_t>(size));
    LONG filled = size;
    const LONG result = RegQueryValueA(key, nullptr, buffer, &filled);
    buffer[size - 1] = '\0';
    return result;
}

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
    return Fail(message, {"Problem looking up information for extension: ", keyName, " Windows registry may be corrupt."});
}

} // namespace

bool LookUpOpenCommand(const char* extension, CTextBuffer& command, CTextBuffer& message)
{
    CTextBuffer keyName(extension[0] == '.' ? "" : ".");
    keyName.Append(extension);
    const char* name = keyName.Text();

    UniqueRegistryKey extensionKey;
    if (!OpenKey(HKEY_CLASSES_ROOT, name, extensionKey))
        return Fail(message, {"Extension: ", name, " is not registered."});
    char progId[kProgIdBufferSize];
    if (ReadDefaultValue(extensionKey.get(), progId, kProgIdBufferSize) != ERROR_SUCCESS)
        return FailCorrupt(message, name);

    UniqueRegistryKey progIdKey;
    UniqueRegistryKey shellKey;
    if (!OpenKey(HKEY_CLASSES_ROOT, progId, progIdKey) || !OpenKey(progIdKey.get(), "shell", shellKey))
        return FailCorrupt(message, name);
    UniqueRegistryKey actionKey;
    if (!OpenKey(shellKey.get(), kAction, actionKey))
        return Fail(message, {"Extension: ", name, " is registered.  But does not have action: ", kAction});
    UniqueRegistryKey commandKey;
    if (!OpenKey(actionKey.get(), "command", commandKey))
        return FailCorrupt(message, name);

    char commandTemplate[kTemplateBufferSize];
    const LONG result = ReadDefaultValue(commandKey.get(), commandTemplate, kTemplateBufferSize);
    // An empty template would make the quoted path the program, so that the
    // file itself would run instead of anything the registry names.
    if ((result != ERROR_SUCCESS && result != ERROR_INVALID_DATA) || IsBlank(commandTemplate))
        return FailCorrupt(message, name);
    command.Assign(commandTemplate);
    return true;
}

bool LaunchAssociatedApp(const char* path, CTextBuffer* message)
{
    CTextBuffer unused;
    CTextBuffer& reason = message != nullptr ? *message : unused;

    const CTextBuffer normalPath = NormalisePath(path);
    CTextBuffer extension;
    extension.AssignExtensionPart(normalPath.Text());
    CTextBuffer commandTemplate;
    if (!LookUpOpenCommand(extension.Text(), commandTemplate, reason))
        return false;

    char systemDirectory[kSystemDirectoryBufferSize] = "";
    GetSystemDirectoryA(systemDirectory, kSystemDirectoryBufferSize);
    CTextBuffer commandLine;
    if (!BuildCommandLine(commandTemplate.Text(), normalPath.Text(), systemDirectory, commandLine))
        return Fail(reason, {"Command line too long to start the program for: ", normalPath.Text()});

    // CreateProcessA may write into its command line.
    char writableLine[kMaxCommandLineLength + 1];
    std::memcpy(writableLine, commandLine.Text(), static_cast<size_t>(commandLine.GetLength()) + 1);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_RESTORE;
    // Nothing waits for the application: both handles go at the end of the scope.
    UniqueProcessInformation started;
    if (!CreateProcessA(nullptr, writableLine, nullptr, nullptr, FALSE, 0, nullptr, "c:\\", &startup, started.put()))
        return Fail(reason, {"Unable to start the program for: ", normalPath.Text()});
    return true;
}
