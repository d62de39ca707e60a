#pragma once
// A file type registered for one test: an extension and a program
// identifier, among the machine's classes (HKEY_CLASSES_ROOT, which Wine 8
// takes from HKLM\Software\Classes only) or the user's own
// (HKCU\Software\Classes), removed with all their keys and the user's
// choice for the extension when the object goes. An extension that was
// registered before gets its earlier program identifier back instead.
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

enum class ClassesRoot
{
    Machine,
    User,
};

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
    // A second program identifier of this type's own, for a class that
    // competes with the first (the user's choice, the user's class).
    std::string OtherProgId() const { return m_progId + ".other"; }
    std::string CommandKey() const { return m_progId + "\\shell\\open\\command"; }

    // Creates key below root's classes with any missing parents and gives it
    // the value valueName (null: the default value) of that type and those
    // bytes; no value for null data. Throws CDriverError.
    static void SetValue(ClassesRoot root, const std::string& key, const char* valueName, const void* data, DWORD size,
                         DWORD type);
    // A text value of type REG_SZ or REG_EXPAND_SZ.
    static void SetText(ClassesRoot root, const std::string& key, const char* valueName, const std::string& text,
                        DWORD type = REG_SZ);
    // The default value among the machine's classes.
    static void SetDefault(const std::string& key, const void* data, DWORD size, DWORD type);
    static void SetDefault(const std::string& key, const std::string& text);
    static void SetDefault(const std::string& key, const char* text); // null: the key without a value

    // The usual registration: extension -> program identifier -> commandTemplate.
    void Register(const std::string& commandTemplate, ClassesRoot root = ClassesRoot::Machine) const;
    // Explorer's "Open with... / Always": the user chose progId for the extension.
    void SetUserChoice(const std::string& progId) const;

private:
    std::string m_extension;
    std::string m_progId;
    bool m_keyExisted = false;
    std::optional<std::string> m_previousProgId;
};
