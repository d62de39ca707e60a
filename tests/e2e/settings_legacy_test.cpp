// A settings file of an older program, in the legacy code page or mixed
// with UTF-8: the values show as meant whether or not the file can be
// rewritten, and the saves keep every other line byte for byte. The driver
// runs under UTF-8, as Sorvane does, so that its texts are the program's.
#include "ActionsTest.h"

#include "framework/UniqueHandle.h"
#include "support/FixtureTree.h"
#include "support/UnixMount.h"

namespace
{
using namespace SorvaneId;

// The folder in windows-1252, a UTF-8 value in another section, a stray byte
// in a third; Sorvane's own filter is UTF-8 too.
class LegacySettingsTest : public ActionsTest
{
protected:
    void SetUp() override
    {
        ActionsTest::SetUp();
        m_tree.AddFile("Café\\Données.txt");
        m_tree.AddFile("Café\\other.txt");
        CreateDirectoryA(SettingsFolder().c_str(), nullptr);
        WriteFileBytes(SettingsFilePath(), m_other + "[CSorvaneDlg]\r\nDirectory=" + m_tree.Root() +
                                               "\\Caf\xE9\r\nFilter=Donn\xC3\xA9" "es*\r\n" + m_third);
    }

    // The values as meant, shown, and a search that uses them.
    void ExpectValuesAsMeant(const CSorvaneSession& session) const
    {
        EXPECT_EQ(session.Dialog().Text(Folder), m_tree.PathOf("Café"));
        EXPECT_EQ(session.Dialog().Text(NameFilter), "Données*");
        EXPECT_EQ(session.Entries(), Strings{"Données.txt"});
    }

    // The save that a search-text change arms has run once a search armed
    // after it has run: timers of one length fire in the order armed.
    static void SaveNow(const CSorvaneSession& session, const std::string& searchText)
    {
        session.Dialog().SetText(SearchText, searchText);
        session.MarkStatus();
        session.Dialog().SetText(NameFilter, "Donn*");
        session.Dialog().SetText(NameFilter, "Données*");
        if (!session.WaitForSearchSinceMark())
            throw CDriverError("the search armed after the save did not run");
    }

    // The file once a save has written searchText: the other lines as they
    // were, Sorvane's own values in UTF-8.
    void ExpectSavedKeepingTheOtherLines(const std::string& searchText) const
    {
        const std::string text = ReadSettingsText().value_or("");
        EXPECT_EQ(text.rfind(m_other + "[CSorvaneDlg]\r\nDirectory=" + m_tree.PathOf("Café") +
                                 "\r\nFilter=Données*\r\nLargerThan=\r\n", 0),
                  0u)
            << text;
        EXPECT_NE(text.find("\r\nSearchText=" + searchText + "\r\n"), std::string::npos) << text;
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), m_third.size())), m_third) << text;
    }

    CFixtureTree m_tree;
    const std::string m_other = "[Other]\r\nName=Données\r\n";
    const std::string m_third = "[Third]\r\nStray=\xFF here\r\n";
};

TEST_F(LegacySettingsTest, ValuesShowAsMeantAndTheSaveKeepsTheOtherSections)
{
    const CSorvaneSession session;
    ASSERT_TRUE(session.WaitForStartupSearch());
    ExpectValuesAsMeant(session);
    SaveNow(session, "first");
    ExpectSavedKeepingTheOtherLines("first");
}

TEST_F(LegacySettingsTest, AFileHeldOpenWithoutDeleteSharingIsLeftAsItWasUntilItIsFree)
{
    const std::string original = ReadSettingsText().value_or("");
    {
        // Another program reads and writes it, but lets no one replace it.
        const UniqueKernelHandle held(CreateFileA(SettingsFilePath().c_str(), GENERIC_READ | GENERIC_WRITE,
                                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                                  nullptr));
        ASSERT_TRUE(held);
        const CSorvaneSession session;
        ASSERT_TRUE(session.WaitForStartupSearch());
        ExpectValuesAsMeant(session);
        SaveNow(session, "while held");
        EXPECT_EQ(ReadSettingsText(), original);
        EXPECT_FALSE(FileExists(SettingsFilePath() + ".new"));
    }
    const CSorvaneSession session;
    ASSERT_TRUE(session.WaitForStartupSearch());
    ExpectValuesAsMeant(session);
    SaveNow(session, "once free");
    ExpectSavedKeepingTheOtherLines("once free");
}

TEST_F(LegacySettingsTest, AFolderThatRefusesNewFilesLeavesTheFileAsItWas)
{
    const std::string original = ReadSettingsText().value_or("");
    {
        const CUnixMount readOnly = CUnixMount::ReadOnly(SettingsFolder());
        if (!readOnly)
            GTEST_SKIP() << "a read-only mount needs root under Wine";
        const CSorvaneSession session;
        ASSERT_TRUE(session.WaitForStartupSearch());
        ExpectValuesAsMeant(session);
        SaveNow(session, "read-only");
        EXPECT_EQ(ReadSettingsText(), original);
    }
    const CSorvaneSession session;
    ASSERT_TRUE(session.WaitForStartupSearch());
    ExpectValuesAsMeant(session);
    SaveNow(session, "writable");
    ExpectSavedKeepingTheOtherLines("writable");
}
} // namespace
