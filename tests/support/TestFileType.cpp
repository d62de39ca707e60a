#include "support/TestFileType.h"

#include "framework/system/UniqueHandle.h"
#include "support/DriverError.h"

#include <atomic>
#include <cstring>
#include <utility>

namespace
{
constexpr char kUserClasses[] = "Software\\Classes\\";
constexpr char kUserChoices[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\";

std::string UniqueSuffix()
{
    static std::atomic<unsigned> s_serial{0};
    return std::to_string(GetCurrentProcessId()) + "x" + std::to_string(++s_serial);
}

// The parent key and the path below it of a class key in root.
std::pair<HKEY, std::string> Locate(ClassesRoot root, const std::string& key)
{
    if (root == ClassesRoot::User)
        return {HKEY_CURRENT_USER, kUserClasses + key};
    return {HKEY_CLASSES_ROOT, key};
}

std::string Describe(ClassesRoot root, const std::string& key)
{
    return (root == ClassesRoot::User ? "HKEY_CURRENT_USER\\" : "HKEY_CLASSES_ROOT\\") + Locate(root, key).second;
}

std::optional<std::string> DefaultValue(HKEY key)
{
    char value[1024] = "";
    DWORD size = sizeof value;
    DWORD type = 0;
    if (RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return std::nullopt;
    return std::string(value);
}

void DeleteKey(HKEY parent, const std::string& name)
{
    RegDeleteTreeA(parent, name.c_str());
    RegDeleteKeyA(parent, name.c_str());
}

void DeleteClassKey(const std::string& name)
{
    for (ClassesRoot root : {ClassesRoot::Machine, ClassesRoot::User})
    {
        const auto [parent, path] = Locate(root, name);
        DeleteKey(parent, path);
    }
}

// Puts value back as the key's default value, or removes the default value
// when there was none. Never throws: it runs in a destructor.
void RestoreDefaultValue(const std::string& name, const std::optional<std::string>& value)
{
    UniqueRegistryKey key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_SET_VALUE, key.put()) != ERROR_SUCCESS)
        return;
    if (value)
        RegSetValueExA(key.get(),
                       nullptr,
                       0,
                       REG_SZ,
                       reinterpret_cast<const BYTE*>(value->c_str()),
                       static_cast<DWORD>(value->size() + 1));
    else
        RegDeleteValueA(key.get(), nullptr);
}

void SetKeyValue(HKEY parent, const std::string& path, const char* valueName, const void* data, DWORD size, DWORD type,
                 const std::string& description)
{
    UniqueRegistryKey created;
    if (RegCreateKeyExA(parent, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, created.put(), nullptr) !=
        ERROR_SUCCESS)
        throw CDriverError("cannot create " + description);
    if (data &&
        RegSetValueExA(created.get(), valueName, 0, type, static_cast<const BYTE*>(data), size) != ERROR_SUCCESS)
        throw CDriverError("cannot set a value of " + description);
}
} // namespace

std::string CTestFileType::UniqueExtension()
{
    return ".sorvtest" + UniqueSuffix();
}

CTestFileType::CTestFileType(size_t progIdLength)
    : m_extension(UniqueExtension()), m_progId("SorvaneTest.File" + UniqueSuffix())
{
    if (progIdLength > m_progId.size())
        m_progId.append(progIdLength - m_progId.size(), 'p');
}

CTestFileType::CTestFileType(const std::string& commandTemplate) : CTestFileType()
{
    Register(commandTemplate);
}

CTestFileType::CTestFileType(const std::string& extension, const std::string& commandTemplate) : CTestFileType()
{
    m_extension = extension;
    UniqueRegistryKey existing;
    m_keyExisted = RegOpenKeyExA(HKEY_CLASSES_ROOT, m_extension.c_str(), 0, KEY_READ, existing.put()) == ERROR_SUCCESS;
    if (m_keyExisted)
        m_previousProgId = DefaultValue(existing.get());
    Register(commandTemplate);
}

CTestFileType::~CTestFileType()
{
    if (m_keyExisted)
    {
        RestoreDefaultValue(m_extension, m_previousProgId);
    }
    else
    {
        DeleteClassKey(m_extension);
        DeleteKey(HKEY_CURRENT_USER, kUserChoices + m_extension);
    }
    DeleteClassKey(m_progId);
    DeleteClassKey(OtherProgId());
}

void CTestFileType::SetValue(ClassesRoot root, const std::string& key, const char* valueName, const void* data,
                             DWORD size, DWORD type)
{
    const auto [parent, path] = Locate(root, key);
    SetKeyValue(parent, path, valueName, data, size, type, Describe(root, key));
}

void CTestFileType::SetText(ClassesRoot root, const std::string& key, const char* valueName, const std::string& text,
                            DWORD type)
{
    SetValue(root, key, valueName, text.c_str(), static_cast<DWORD>(text.size() + 1), type);
}

void CTestFileType::SetDefault(const std::string& key, const void* data, DWORD size, DWORD type)
{
    SetValue(ClassesRoot::Machine, key, nullptr, data, size, type);
}

void CTestFileType::SetDefault(const std::string& key, const std::string& text)
{
    SetText(ClassesRoot::Machine, key, nullptr, text);
}

void CTestFileType::SetDefault(const std::string& key, const char* text)
{
    SetDefault(key, text, text ? static_cast<DWORD>(std::strlen(text) + 1) : 0, REG_SZ);
}

void CTestFileType::Register(const std::string& commandTemplate, ClassesRoot root) const
{
    SetText(root, CommandKey(), nullptr, commandTemplate);
    SetText(root, m_extension, nullptr, m_progId);
}

void CTestFileType::SetUserChoice(const std::string& progId) const
{
    SetKeyValue(HKEY_CURRENT_USER,
                kUserChoices + m_extension + "\\UserChoice",
                "ProgId",
                progId.c_str(),
                static_cast<DWORD>(progId.size() + 1),
                REG_SZ,
                "the user's choice for " + m_extension);
}
