#pragma once
// The file classes of the registry as Windows shows them merged under
// HKEY_CLASSES_ROOT: a key and a value of the user's own classes
// (HKCU\Software\Classes) before the machine's. Wine shows only the
// machine's there, so both are read here.
#include "framework/system/UniqueHandle.h"

#include <optional>
#include <string>
#include <vector>

// A registry value read whole, whatever its length.
struct RegistryValue
{
    DWORD type;
    std::string bytes;

    // The bytes up to the first NUL: a value need not end in one.
    std::string Text() const { return bytes.c_str(); }
};

// The value named name of key (null: the default value); nothing when the key
// has no such value or it cannot be read.
std::optional<RegistryValue> ReadRegistryValue(HKEY key, const char* name);

class CClassesKey
{
public:
    // The class key at path (such as ".txt" or "txtfile\shell"), which
    // neither root need hold.
    explicit CClassesKey(const char* path);

    // The subkey name of this key, in each root that holds this key.
    CClassesKey Child(const char* name) const;
    bool Exists() const { return bool(m_user) || bool(m_machine); }
    // The values named name (null: the default value) that the two keys
    // hold, the user's first.
    std::vector<RegistryValue> Values(const char* name) const;

private:
    CClassesKey() = default;

    UniqueRegistryKey m_user;
    UniqueRegistryKey m_machine;
};
