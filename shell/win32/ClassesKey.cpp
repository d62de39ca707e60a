#include "shell/win32/ClassesKey.h"

#include <utility>

namespace
{

constexpr char kUserClasses[] = "Software\\Classes\\";
// A value that keeps growing between the size query and the read is given up.
constexpr int kReadAttempts = 4;

void OpenKey(HKEY parent, const char* name, UniqueRegistryKey& key)
{
    if (parent != nullptr)
        RegOpenKeyExA(parent, name, 0, KEY_READ, key.put());
}

} // namespace

std::optional<RegistryValue> ReadRegistryValue(HKEY key, const char* name)
{
    for (int attempt = 0; attempt < kReadAttempts; ++attempt)
    {
        RegistryValue value{REG_NONE, {}};
        DWORD size = 0;
        if (RegQueryValueExA(key, name, nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        value.bytes.resize(size);
        const LONG result =
            RegQueryValueExA(key, name, nullptr, &value.type, reinterpret_cast<BYTE*>(value.bytes.data()), &size);
        if (result == ERROR_MORE_DATA)
            continue;
        if (result != ERROR_SUCCESS)
            return std::nullopt;
        value.bytes.resize(size);
        return value;
    }
    return std::nullopt;
}

CClassesKey::CClassesKey(const char* path)
{
    OpenKey(HKEY_CURRENT_USER, (kUserClasses + std::string(path)).c_str(), m_user);
    OpenKey(HKEY_CLASSES_ROOT, path, m_machine);
}

CClassesKey CClassesKey::Child(const char* name) const
{
    CClassesKey child;
    OpenKey(m_user.get(), name, child.m_user);
    OpenKey(m_machine.get(), name, child.m_machine);
    return child;
}

std::vector<RegistryValue> CClassesKey::Values(const char* name) const
{
    std::vector<RegistryValue> values;
    for (const UniqueRegistryKey* key : {&m_user, &m_machine})
    {
        if (!*key)
            continue;
        if (std::optional<RegistryValue> value = ReadRegistryValue(key->get(), name))
            values.push_back(std::move(*value));
    }
    return values;
}
