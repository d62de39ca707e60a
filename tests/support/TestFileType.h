#pragma once
// A file type registered for one test under HKEY_CLASSES_ROOT (which Wine 8
// takes from HKLM\Software\Classes only): an extension and a program
// identifier, removed with all their keys when the object goes. An
// extension that was registered before gets its earlier program identifier
// back instead.
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

class CTestFileType
{
public:
    // An extension that no other test uses and nothing registers.
    static std::string UniqueExtension();

    // Fresh names, nothing registered yet: build the keys with SetDefault.
    // The program identifier is padded to progIdLength characters when longer.
    explicit CTestFileType(size_t progIdLength = 0);
    // Fresh names, registered with commandTemplate as the "open" command.
    explicit CTestFileType(const std::string& commandTemplate);
    // extension (with its dot, registered before or not) registered with
    // commandTemplate as the "open" command. Throws CDriverError.
    CTestFileType(const std::string& extension, const std::string& commandTemplate);
    ~CTestFileType();
    CTestFileType(const CTestFileType&) = delete;
    CTestFileType& operator=(const CTestFileType&) = delete;

    const std::string& Extension() const { return m_extension; }
    const std::string& ProgId() const { return m_progId; }
    std::string CommandKey() const { return m_progId + "\\shell\\open\\command"; }

    // Creates key below HKEY_CLASSES_ROOT with any missing parents and gives
    // it a default value of that type and those bytes; no value for null data.
    // Throws CDriverError.
    static void SetDefault(const std::string& key, const void* data, DWORD size, DWORD type);
    static void SetDefault(const std::string& key, const std::string& text);
    static void SetDefault(const std::string& key, const char* text); // null: the key without a value

    // The usual registration: extension -> program identifier -> commandTemplate.
    void Register(const std::string& commandTemplate) const;

private:
    std::string m_extension;
    std::string m_progId;
    bool m_keyExisted = false;
    std::optional<std::string> m_previousProgId;
};
