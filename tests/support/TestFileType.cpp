#include "support/TestFileType.h"

#include "framework/UniqueHandle.h"
#include "support/DriverError.h"

#include <atomic>
#include <cstring>

namespace
{
std::string UniqueSuffix()
{
    static std::atomic<unsigned> s_serial{0};
    return std::to_string(GetCurrentProcessId()) + "x" + std::to_string(++s_serial);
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

void DeleteClassKey(const std::string& name)
{
    RegDeleteTreeA(HKEY_CLASSES_ROOT, name.c_str());
    RegDeleteKeyA(HKEY_CLASSES_ROOT, name.c_str());
}

// Puts value back as the key's default value, or removes the default value
// when there was none. Never throws: it runs in a destructor.
void RestoreDefaultValue(const std::string& name, const std::optional<std::string>& value)
{
    UniqueRegistryKey key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_SET_VALUE, key.put()) != ERROR_SUCCESS)
        return;
    if (value)
        RegSetValueExA(key.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value->c_str()),
                       static_cast<DWORD>(value->size() + 1));
    else
        RegDeleteValueA(key.get(), nullptr);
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
    m_keyExisted =
        RegOpenKeyExA(HKEY_CLASSES_ROOT, m_extension.c_str(), 0, KEY_READ, existing.put()) == ERROR_SUCCESS;
    if (m_keyExisted)
        m_previousProgId = DefaultValue(existing.get());
    Register(commandTemplate);
}

CTestFileType::~CTestFileType()
{
    if (m_keyExisted)
        RestoreDefaultValue(m_extension, m_previousProgId);
    else
        DeleteClassKey(m_extension);
    DeleteClassKey(m_progId);
}

void CTestFileType::SetDefault(const std::string& key, const void* data, DWORD size, DWORD type)
{
    UniqueRegistryKey created;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, created.put(),
                        nullptr) != ERROR_SUCCESS)
        throw CDriverError("cannot create HKEY_CLASSES_ROOT\\" + key);
    if (data && RegSetValueExA(created.get(), nullptr, 0, type, static_cast<const BYTE*>(data), size) != ERROR_SUCCESS)
        throw CDriverError("cannot set the value of HKEY_CLASSES_ROOT\\" + key);
}

void CTestFileType::SetDefault(const std::string& key, const std::string& text)
{
    SetDefault(key, text.c_str(), static_cast<DWORD>(text.size() + 1), REG_SZ);
}

void CTestFileType::SetDefault(const std::string& key, const char* text)
{
    SetDefault(key, text, text ? static_cast<DWORD>(std::strlen(text) + 1) : 0, REG_SZ);
}

void CTestFileType::Register(const std::string& commandTemplate) const
{
    SetDefault(CommandKey(), commandTemplate);
    SetDefault(m_extension, m_progId);
}
