#pragma once
// A file extension associated, for one test, with an "open" command of the
// test's choosing, in the test's own Wine prefix. An extension that was
// registered before gets its earlier program identifier back at the end.
#include <optional>
#include <string>

class CTestAssociation
{
public:
    // An extension that no other test uses and nothing registers: ".sve2e...".
    static std::string UniqueExtension();

    // extension with its dot. Throws CDriverError when the registry refuses.
    CTestAssociation(const std::string& extension, const std::string& commandTemplate);
    ~CTestAssociation();
    CTestAssociation(const CTestAssociation&) = delete;
    CTestAssociation& operator=(const CTestAssociation&) = delete;

    const std::string& Extension() const { return m_extension; }

private:
    std::string m_extension;
    std::string m_progId;
    bool m_keyExisted = false;
    std::optional<std::string> m_previousProgId;
};
