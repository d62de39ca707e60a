/*
 * Registers an extension in the machine-wide classes by writing two default values: the extension
 * names a program identifier, and the identifier's open command holds the test's template. The
 * constructor first notes whether the extension key existed and what it named, since its own
 * writes replace that. The destructor uses this note to choose between restoring the old value and
 * deleting the key, and it removes the identifier's keys in both cases.
 */
#include "driver/TestAssociation.h"

#include "driver/DriverError.h"
#include "framework/UniqueHandle.h"

#include <windows.h>

#include <atomic>

namespace
{
// Wine 8's HKEY_CLASSES_ROOT shows this key alone; the per-user classes are
// not merged in as on Windows.
const std::string kClasses = "Software\\Classes\\";

UniqueRegistryKey CreateClassKey(const std::string& name)
{
    // RegCreateKeyExA opens a key that exists and creates missing parents, so one call is enough
    // for a nested path such as the open command.
    UniqueRegistryKey key;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, (kClasses + name).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        key.put(), nullptr) != ERROR_SUCCESS)
        throw CDriverError("cannot create the registry key " + kClasses + name);
    return key;
}

void SetDefaultValue(HKEY key, const std::string& value)
{
    // The size of a REG_SZ value includes the terminating null: "abc" is written as 4 bytes.
    if (RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1)) != ERROR_SUCCESS)
        throw CDriverError("cannot set a registry value to " + value);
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
    // RegDeleteKeyA refuses a key that still has subkeys, so the tree is emptied first. The
    // results are ignored because this runs in a destructor and the key may be gone already.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, (kClasses + name).c_str());
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, (kClasses + name).c_str());
}

// Puts value back as the key's default value, or removes the default value
// when there was none. Never throws: it runs in a destructor.
void RestoreDefaultValue(const std::string& name, const std::optional<std::string>& value)
{
    UniqueRegistryKey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, (kClasses + name).c_str(), 0, KEY_SET_VALUE, key.put()) != ERROR_SUCCESS)
        return;
    if (value)
        RegSetValueExA(key.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value->c_str()),
                       static_cast<DWORD>(value->size() + 1));
    else
        RegDeleteValueA(key.get(), nullptr);
}

std::string UniqueSuffix()
{
    // The process id separates test programs running side by side, and the counter separates
    // objects within one. The letter between them keeps the pairs apart: process 12 with serial 81
    // and process 128 with serial 1 would otherwise both give "1281".
    static std::atomic<unsigned> s_serial{0};
    return std::to_string(GetCurrentProcessId()) + "n" + std::to_string(++s_serial);
}
} // namespace

std::string CTestAssociation::UniqueExtension()
{
    return ".sve2e" + UniqueSuffix();
}

CTestAssociation::CTestAssociation(const std::string& extension, const std::string& commandTemplate)
    : m_extension(extension), m_progId("SorvaneE2E.File" + UniqueSuffix())
{
    {
        // Must come before the writes below, which create the extension key and replace its
        // default value. The inner scope closes this read handle before they start.
        UniqueRegistryKey existing;
        m_keyExisted = RegOpenKeyExA(HKEY_LOCAL_MACHINE, (kClasses + m_extension).c_str(), 0, KEY_READ,
                                     existing.put()) == ERROR_SUCCESS;
        if (m_keyExisted)
            m_previousProgId = DefaultValue(existing.get());
    }
    // The command is written first, so the extension never names an identifier that has no command
    // yet.
    SetDefaultValue(CreateClassKey(m_progId + "\\shell\\open\\command").get(), commandTemplate);
    SetDefaultValue(CreateClassKey(m_extension).get(), m_progId);
}

CTestAssociation::~CTestAssociation()
{
    // Only the default value was changed in a key that existed, so only that is put back and its
    // subkeys stay.
    if (m_keyExisted)
        RestoreDefaultValue(m_extension, m_previousProgId);
    else
        DeleteClassKey(m_extension);
    DeleteClassKey(m_progId);
}
