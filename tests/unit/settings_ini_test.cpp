// The dialog's values in the settings text: read line by line in the right
// code page, written back without touching what is not theirs.
#include <gtest/gtest.h>

#include "settings/SettingsIni.h"

#include <string>
#include <vector>

namespace
{

// windows-1252 for the bytes that the tests use.
class CLatin1Decoder : public ILegacyTextDecoder
{
public:
    // A byte from 0x80 up becomes a two-byte UTF-8 sequence: for 0xE9, 0xC0 | 3 gives 0xC3 and
    // 0x80 | 0x29 gives 0xA9.
    std::string Decode(const std::string& bytes) const override
    {
        std::string text;
        // The byte must be unsigned: where char is signed, 0xE9 would be negative and pass for
        // ASCII below.
        for (const unsigned char byte : bytes)
        {
            if (byte < 0x80)
                text += static_cast<char>(byte);
            else
                text += {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
        }
        return text;
    }
};

// Directory holds a lone 0xE9, which is not valid UTF-8, while Filter is valid UTF-8, so one file
// mixes both encodings. The literals are split before "es" because a hex escape would otherwise
// take the "e" as another digit.
const std::string kLegacyFile = "[Other]\r\nName=Donn\xC3\xA9"
                                "es\r\n"
                                "[CSorvaneDlg]\r\nDirectory=C:\\Caf\xE9\r\nFilter=Donn\xC3\xA9"
                                "es*\r\n"
                                "SearchText=\"quoted\"\r\n"
                                "[Third]\r\nStray=\xFF\r\n";

// LargerThanUnits does not occur in the file and stands for a missing key, which reads as empty
// text.
const std::vector<std::string> kKeys = {"Directory", "Filter", "SearchText", "LargerThanUnits"};

TEST(ReadSettingsValues, AValueThatIsNotUtf8IsReadInTheLegacyCodePageAndNoOtherIs)
{
    const CLatin1Decoder legacy;
    SettingsMap values = ReadSettingsValues(CIniText(kLegacyFile), kKeys, &legacy);
    EXPECT_EQ(values["Directory"], "C:\\Caf\xC3\xA9");
    EXPECT_EQ(values["Filter"],
              "Donn\xC3\xA9"
              "es*");
    EXPECT_EQ(values["SearchText"], "quoted");
    EXPECT_EQ(values["LargerThanUnits"], "");
    EXPECT_EQ(values.size(), kKeys.size()) << "only the keys asked for";

    values = ReadSettingsValues(CIniText(kLegacyFile), kKeys, nullptr);
    EXPECT_EQ(values["Directory"], "C:\\Caf\xE9") << "without a legacy code page the bytes are the text";
}

TEST(WriteSettingsValues, WritesTheKeysInTheirOrderAndKeepsOtherLinesByteForByte)
{
    const SettingsEntries entries = {
        {"Directory", "C:\\Caf\xC3\xA9"},
        {"Filter",
         "Donn\xC3\xA9"
         "es*"},
        {"LargerThan", ""},
        {"SearchText", "quoted"},
        {"RecursiveSearch", "FALSE"},
        {"UseBefore", "TRUE"},
    };
    // Lines already in the section keep their place, so SearchText stays ahead of LargerThan
    // although the entries list it later. Keys the section lacks follow its last line in entry
    // order, before [Third].
    const std::optional<std::string> written = WriteSettingsValues(CIniText(kLegacyFile), entries);
    EXPECT_EQ(written,
              "[Other]\r\nName=Donn\xC3\xA9"
              "es\r\n"
              "[CSorvaneDlg]\r\nDirectory=C:\\Caf\xC3\xA9\r\nFilter=Donn\xC3\xA9"
              "es*\r\n"
              "SearchText=quoted\r\nLargerThan=\r\nRecursiveSearch=FALSE\r\nUseBefore=TRUE\r\n"
              "[Third]\r\nStray=\xFF\r\n");
    ASSERT_TRUE(written.has_value());
    // An empty optional means there is nothing to write.
    EXPECT_FALSE(WriteSettingsValues(CIniText(*written), entries)) << "the same values again change nothing";
}

} // namespace
