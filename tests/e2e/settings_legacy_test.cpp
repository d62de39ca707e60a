// A settings file of an older program, in the legacy code page or mixed
// with UTF-8: the values show as meant whether or not the file can be
// rewritten, and the saves keep every other line byte for byte. The driver
// runs under UTF-8, as Sorvane does, so that its texts are the program's.
#include "ActionsTest.h"

#include "framework/system/UniqueHandle.h"
#include "support/FixtureTree.h"
#include "support/UnixMount.h"

#include <memory>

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
        WriteLegacyFile();
    }

    void WriteLegacyFile() const
    {
        CreateDirectoryA(SettingsFolder().c_str(), nullptr);
        WriteFileBytes(SettingsFilePath(),
                       m_other + "[CSorvaneDlg]\r\nDirectory=" + m_tree.Root() +
                           "\\Caf\xE9\r\nFilter=Donn\xC3\xA9"
                           "es*\r\n" +
                           m_third);
    }

    // Starts Sorvane on the file: the values show as meant, and a search
    // uses them; then has it save searchText.
    static void StartAndSave(const CFixtureTree& tree, const std::string& searchText)
    {
        const CSorvaneSession session;
        ASSERT_TRUE(session.WaitForStartupSearch());
        EXPECT_EQ(session.Dialog().Text(Folder), tree.PathOf("Café"));
        EXPECT_EQ(session.Dialog().Text(NamePattern), "Données*");
        EXPECT_EQ(session.Entries(), Strings{"Données.txt"});
        // Timers of one length fire in the order armed: the save armed
        // first has run once the search armed after it has.
        session.Dialog().SetText(SearchText, searchText);
        session.MarkStatus();
        session.Dialog().SetText(NamePattern, "Donn*");
        session.Dialog().SetText(NamePattern, "Données*");
        ASSERT_TRUE(session.WaitForSearchSinceMark());
    }

    // The file once a save has written searchText: the other lines as they
    // were, Sorvane's own values in UTF-8.
    void ExpectSavedKeepingTheOtherLines(const std::string& searchText) const
    {
        const std::string text = ReadSettingsText().value_or("");
        EXPECT_EQ(text.rfind(m_other + "[CSorvaneDlg]\r\nDirectory=" + m_tree.PathOf("Café") +
                                 "\r\nFilter=Données*\r\nLargerThan=\r\n",
                             0),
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
    StartAndSave(m_tree, "first");
    ExpectSavedKeepingTheOtherLines("first");
}

// What keeps the file from being replaced while it lives; null when this
// machine cannot make it.
using Blocker = std::shared_ptr<void> (*)();
std::shared_ptr<void> HoldWithoutDeleteSharing()
{
    // Another program reads and writes it, but lets no one replace it.
    auto held = std::make_shared<UniqueKernelHandle>(CreateFileA(SettingsFilePath().c_str(),
                                                                 GENERIC_READ | GENERIC_WRITE,
                                                                 FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                                 nullptr,
                                                                 OPEN_EXISTING,
                                                                 0,
                                                                 nullptr));
    if (!*held)
        throw CDriverError("cannot hold " + SettingsFilePath() + " open");
    return held;
}
std::shared_ptr<void> MountTheFolderReadOnly()
{
    auto mount = std::make_shared<CUnixMount>(CUnixMount::ReadOnly(SettingsFolder()));
    return *mount ? mount : nullptr;
}

TEST_F(LegacySettingsTest, AFileThatCannotBeReplacedStaysAsItWasAndTheNextSaveKeepsTheOtherSections)
{
    const std::pair<const char*, Blocker> blockers[] = {
        {"held open without delete sharing", HoldWithoutDeleteSharing},
        {"in a folder that refuses new files", MountTheFolderReadOnly},
    };
    for (const auto& [name, block] : blockers)
    {
        SCOPED_TRACE(name);
        WriteLegacyFile();
        const std::string original = ReadSettingsText().value_or("");
        {
            const std::shared_ptr<void> blocked = block();
            if (!blocked)
                GTEST_SKIP() << "a read-only mount needs root under Wine";
            StartAndSave(m_tree, "while blocked");
            EXPECT_EQ(ReadSettingsText(), original);
            EXPECT_FALSE(FileExists(SettingsFilePath() + ".new"));
        }
        StartAndSave(m_tree, "once free");
        ExpectSavedKeepingTheOtherLines("once free");
    }
}
} // namespace
