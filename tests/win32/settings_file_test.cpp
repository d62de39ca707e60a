// The settings file: the same bytes as the platform's profile calls leave and
// read, over a table of starting files; a file held by another program stays
// as it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/win32/SettingsFile.h"
#include "support/FileBytes.h"
#include "support/FixtureTree.h"

using namespace std::string_literals;

namespace
{

// The dialog's keys and values in the order of a new file, as the dialog
// saves them.
const SettingsEntries kSaved = {
    {"Directory", "C:\\Data\\Caf\xE9"},
    {"Filter", "  *.txt"}, // blanks before a value are dropped
    {"LargerThan", "2"},
    {"SmallerThan", ""},
    {"LargerThanUnits", "KB"},
    {"SmallerThanUnits", "MB"},
    {"SearchText", "\"quoted\" = text"},
    {"RecursiveSearch", "FALSE"},
    {"UseBefore", "TRUE"},
    {"UseAfter", "FALSE"},
    {"Before", "7/28/2023"},
    {"After", "1/1/2023"},
};

// The entries as the dialog saved them before the whole write: one profile
// call per key.
void SaveWithProfileCalls(const std::string& path, const SettingsEntries& entries)
{
    for (const auto& [key, value] : entries)
        WritePrivateProfileStringA(kSettingsSection, key.c_str(), value.c_str(), path.c_str());
}

std::string ReadWithProfileCall(const std::string& path, const char* key)
{
    char value[4096] = "";
    GetPrivateProfileStringA(kSettingsSection, key, "", value, sizeof value, path.c_str());
    return value;
}

std::string Utf16Bytes(const std::wstring& text, bool bigEndian)
{
    std::string bytes;
    for (const wchar_t unit : L"\xFEFF" + text)
    {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// The file that kSaved leaves when nothing else is in it.
const std::string kSavedAlone = "[CSorvaneDlg]\r\nDirectory=C:\\Data\\Caf\xE9\r\nFilter=*.txt\r\nLargerThan=2\r\n"
                                "SmallerThan=\r\nLargerThanUnits=KB\r\nSmallerThanUnits=MB\r\n"
                                "SearchText=\"quoted\" = text\r\nRecursiveSearch=FALSE\r\nUseBefore=TRUE\r\n"
                                "UseAfter=FALSE\r\nBefore=7/28/2023\r\nAfter=1/1/2023\r\n";

struct StartingFile
{
    const char* name;
    std::string bytes;
    bool exists = true;
    // For a file laid out by hand: what the save leaves. Windows' writer
    // keeps such a layout; Wine's rewrites the whole file in its own, so
    // these are not compared with the profile calls here.
    std::optional<std::string> layoutKept = std::nullopt;
};

// The lines of kSaved in the order in which a new file lists them.
const char* const kSavedLines[] = {
    "Directory=C:\\Data\\Caf\xE9",
    "Filter=*.txt",
    "LargerThan=2",
    "SmallerThan=",
    "LargerThanUnits=KB",
    "SmallerThanUnits=MB",
    "SearchText=\"quoted\" = text",
    "RecursiveSearch=FALSE",
    "UseBefore=TRUE",
    "UseAfter=FALSE",
    "Before=7/28/2023",
    "After=1/1/2023",
};

// The lines that a save adds to a file: those of kSaved from the key first
// on, but for the key skipped, each ending in CR LF.
std::string AddedLines(const std::string& first, const std::string& skipped = "")
{
    std::string lines;
    bool adding = false;
    for (const std::string line : kSavedLines)
    {
        adding = adding || line.rfind(first + "=", 0) == 0;
        if (adding && (skipped.empty() || line.rfind(skipped + "=", 0) != 0))
            lines += line + "\r\n";
    }
    return lines;
}

const std::vector<StartingFile> kStartingFiles = {
    {"no file", "", false},
    {"empty", ""},
    {"this program's own file", kSavedAlone},
    {"other sections before and after", "[Before]\r\nA=1\r\n" + kSavedAlone + "[After]\r\nB=2\r\n"},
    {"keys in another order, extra keys, another letter case",
     "[csorvanedlg]\r\nafter=x\r\nExtra=1\r\nDIRECTORY=old\r\nSearchText=\r\nMore\r\n"},
    {"comments and blank lines",
     "; a comment\r\n\r\n[CSorvaneDlg]\r\n\r\n;Directory=commented\r\nFilter=*.c\r\n\r\n",
     true,
     "; a comment\r\n\r\n[CSorvaneDlg]\r\n\r\n;Directory=commented\r\nFilter=*.txt\r\nDirectory=C:\\Data\\Caf\xE9\r\n" +
         AddedLines("LargerThan") + "\r\n"},
    {"LF line ends, blanks around names and values, a tab",
     "[Other]\n  Key  =  spaced value  \n\tTabbed=\tx\t\n[CSorvaneDlg]\nFilter = *.h \n",
     true,
     "[Other]\n  Key  =  spaced value  \n\tTabbed=\tx\t\n[CSorvaneDlg]\nFilter=*.txt\nDirectory=C:\\Data\\Caf\xE9\r\n" +
         AddedLines("LargerThan")},
    {"CR alone, no line end at the end",
     "[CSorvaneDlg]\rDirectory=a\rFilter=b",
     true,
     "[CSorvaneDlg]\rDirectory=C:\\Data\\Caf\xE9\rFilter=*.txt\r\n" + AddedLines("LargerThan")},
    {"lines before any section, nameless entries",
     "top\r\n=one\r\n=two\r\n[CSorvaneDlg]\r\n=three\r\nx=y\r\n",
     true,
     "top\r\n=one\r\n=two\r\n[CSorvaneDlg]\r\n=three\r\nx=y\r\n" + AddedLines("Directory")},
    {"two sections of the name, repeated keys",
     "[CSorvaneDlg]\r\nFilter=1\r\nFilter=2\r\n[CSorvaneDlg]\r\nDirectory=3\r\n"},
    {"headers: unclosed, with a tail, empty, blanks inside",
     "[Open\r\nk=1\r\n[Tail] text\r\n[]\r\nk2=2\r\n[ CSorvaneDlg ]\r\nUseBefore=true\r\n",
     true,
     "[Open\r\nk=1\r\n[Tail] text\r\n[]\r\nk2=2\r\n[ CSorvaneDlg ]\r\nUseBefore=TRUE\r\n" +
         AddedLines("Directory", "UseBefore")},
    {"values in quotes", "[CSorvaneDlg]\r\nDirectory=\"C:\\x\"\r\nFilter='*.c'\r\nAfter=\"1/1/2023'\r\n"},
    {"a UTF-8 byte-order mark", "\xEF\xBB\xBF[CSorvaneDlg]\r\nDirectory=x\r\n"},
    {"an end-of-file mark and NULs",
     "[CSorvaneDlg]\r\nFilter=x\x1A\r\nSmall\0erThan=1\r\nLargerThan=4\0 2\r\n\x1A"s,
     true,
     "[CSorvaneDlg]\r\nFilter=*.txt\r\nSmall\0erThan=1\r\nLargerThan=2\r\nDirectory=C:\\Data\\Caf\xE9\r\n"s +
         AddedLines("SmallerThan") + "\x1A"},
    {"a file laid out by hand",
     "\r\n  [CSorvaneDlg]  \n  Directory = old \n\n[Other]\nx = 1\n",
     true,
     "\r\n  [CSorvaneDlg]  \nDirectory=C:\\Data\\Caf\xE9\n" + AddedLines("Filter") + "\n[Other]\nx = 1\n"},
    // Characters of this process's code page: Sorvane's is UTF-8, which has them all.
    {"UTF-16, little-endian", Utf16Bytes(L"[Other]\r\nName=Caf\xE9\r\n[CSorvaneDlg]\r\nFilter=x\r\n", false)},
    {"UTF-16, big-endian", Utf16Bytes(L"[CSorvaneDlg]\r\nFilter=x\r\n", true)},
};

TEST(SaveSettingsFile, LeavesTheBytesOfTheProfileCallsOrKeepsAHandMadeLayout)
{
    const CFixtureTree folder;
    int number = 0;
    for (const StartingFile& start : kStartingFiles)
    {
        SCOPED_TRACE(start.name);
        // A file of its own for each: the profile calls keep recent files in memory.
        const std::string byProfileCalls = folder.PathOf("profile" + std::to_string(number) + ".ini");
        const std::string byWholeWrite = folder.PathOf("whole" + std::to_string(++number) + ".ini");
        if (start.exists)
        {
            WriteFileBytes(byProfileCalls, start.bytes);
            WriteFileBytes(byWholeWrite, start.bytes);
        }
        SaveWithProfileCalls(byProfileCalls, kSaved);
        EXPECT_TRUE(SaveSettingsFile(byWholeWrite.c_str(), kSaved));
        const auto expected = start.layoutKept ? start.layoutKept : ReadFileBytes(byProfileCalls);
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(ReadFileBytes(byWholeWrite), expected);
        EXPECT_FALSE(FileExists(byWholeWrite + ".new"));
    }
}

TEST(LoadSettingsFile, ReadsWhatTheProfileCallsReadForEveryStartingFile)
{
    const CFixtureTree folder;
    int number = 0;
    for (const StartingFile& start : kStartingFiles)
    {
        SCOPED_TRACE(start.name);
        const std::string path = folder.PathOf("read" + std::to_string(++number) + ".ini");
        if (start.exists)
            WriteFileBytes(path, start.bytes);
        // The options' values with the capacity their parsing reads, the others with a control's.
        std::vector<SettingsKey> keys;
        for (const auto& [key, value] : kSaved)
            keys.push_back({key, key.find("Use") == 0 ? 9 : 1023});
        const SettingsMap values = LoadSettingsFile(path.c_str(), keys);
        EXPECT_EQ(values.size(), keys.size());
        for (const auto& [key, value] : values)
            EXPECT_EQ(value, ReadWithProfileCall(path, key.c_str()).substr(0, key.find("Use") == 0 ? 8 : 1022)) << key;
        EXPECT_EQ(ReadFileBytes(path), start.exists ? std::optional<std::string>(start.bytes) : std::nullopt)
            << "loading never writes";
    }
}

TEST(SaveSettingsFile, AFileHeldWithoutDeleteSharingStaysAsItWas)
{
    const CFixtureTree folder;
    const std::string path = folder.PathOf("Sorvane.ini");
    const std::string older = "[Other]\r\nkept=1\r\n";
    WriteFileBytes(path, older);
    {
        const HANDLE held = CreateFileA(
            path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_FALSE(SaveSettingsFile(path.c_str(), kSaved));
        CloseHandle(held);
    }
    EXPECT_EQ(ReadFileBytes(path), older);
    EXPECT_FALSE(FileExists(path + ".new"));
    EXPECT_TRUE(SaveSettingsFile(path.c_str(), kSaved));
    EXPECT_EQ(ReadFileBytes(path), older + kSavedAlone);
}

} // namespace
