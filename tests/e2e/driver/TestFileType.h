#pragma once
// A file type registered for one test under HKEY_CLASSES_ROOT (which Wine 8
// takes from HKLM\Software\Classes only): an extension and a program
// identifier with names no other test uses, removed with all their keys when
// the object goes.
#include <windows.h>

#include <string>

class CTestFileType
{
public:
    // Nothing is registered yet: build the keys with SetDefault.
    CTestFileType();
    ~CTestFileType();
    CTestFileType(const CTestFileType&) = delete;
    CTestFileType& operator=(const CTestFileType&) = delete;

    const std::string& Extension() const { return m_extension; } // ".sorvfault<pid>x<n>"
    const std::string& ProgId() const { return m_progId; }
    std::string CommandKey() const { return m_progId + "\\shell\\open\\command"; }

    // Creates key below HKEY_CLASSES_ROOT with any missing parents and gives
    // it a default value of that type and those bytes; no value for null data.
    // Throws CDriverError.
    static void SetDefault(const std::string& key, const void* data, DWORD size, DWORD type);
    static void SetDefault(const std::string& key, const std::string& text);

    // The usual registration: extension -> program identifier -> commandTemplate.
    void Register(const std::string& commandTemplate) const;

private:
    std::string m_extension;
    std::string m_progId;
};
