/*
 * Makes a pair of unique names, writes registry keys on request and deletes both key trees at the
 * end, whether or not anything was registered. Keys that a test creates outside these two trees
 * are not removed.
 */
#include "driver/TestFileType.h"

#include "driver/DriverError.h"
#include "framework/UniqueHandle.h"

#include <atomic>

CTestFileType::CTestFileType()
{
    static std::atomic<unsigned> s_serial{0};
    // One id serves both names, so the extension and its identifier can be matched by eye; process
    // 128 gets "128x1" first.
    const std::string id = std::to_string(GetCurrentProcessId()) + "x" + std::to_string(++s_serial);
    m_extension = ".sorvfault" + id;
    m_progId = "SorvaneFault.File" + id;
}

CTestFileType::~CTestFileType()
{
    // The subkeys go first, because RegDeleteKeyA does not delete a key that has any.
    RegDeleteTreeA(HKEY_CLASSES_ROOT, m_extension.c_str());
    RegDeleteKeyA(HKEY_CLASSES_ROOT, m_extension.c_str());
    RegDeleteTreeA(HKEY_CLASSES_ROOT, m_progId.c_str());
    RegDeleteKeyA(HKEY_CLASSES_ROOT, m_progId.c_str());
}

void CTestFileType::SetDefault(const std::string& key, const void* data, DWORD size, DWORD type)
{
    UniqueRegistryKey created;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, created.put(),
                        nullptr) != ERROR_SUCCESS)
        throw CDriverError("cannot create HKEY_CLASSES_ROOT\\" + key);
    // Null data skips the write and leaves a key without a default value.
    if (data && RegSetValueExA(created.get(), nullptr, 0, type, static_cast<const BYTE*>(data), size) != ERROR_SUCCESS)
        throw CDriverError("cannot set the value of HKEY_CLASSES_ROOT\\" + key);
}

void CTestFileType::SetDefault(const std::string& key, const std::string& text)
{
    SetDefault(key, text.c_str(), static_cast<DWORD>(text.size() + 1), REG_SZ);
}

void CTestFileType::Register(const std::string& commandTemplate) const
{
    SetDefault(m_extension, m_progId);
    SetDefault(CommandKey(), commandTemplate);
}
