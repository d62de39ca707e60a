// The folders and name filters searched lately: most recent first, each once,
// at most 20, and the same list read back from the settings text.
#include <gtest/gtest.h>

#include "settings/IniText.h"
#include "settings/SearchHistory.h"
#include "settings/SettingsIni.h"

#include <string>
#include <vector>

namespace
{

using Values = std::vector<std::string>;

struct AddCase
{
    const char* name;
    HistorySameness sameness;
    Values added; // in the order searched
    Values kept;  // most recent first
};

const AddCase kAddCases[] = {
    {"most recent first", HistorySameness::IgnoringCase, {"C:\\a", "C:\\b", "C:\\c"}, {"C:\\c", "C:\\b", "C:\\a"}},
    {"a repeat moves to the front", HistorySameness::IgnoringCase, {"C:\\a", "C:\\b", "C:\\a"}, {"C:\\a", "C:\\b"}},
    {"a folder in another case is the same one, kept as last typed",
     HistorySameness::IgnoringCase,
     {"C:\\Data", "D:\\x", "c:\\DATA"},
     {"c:\\DATA", "D:\\x"}},
    {"beyond ASCII too (\xC3\x84pfel, \xC3\xA4PFEL)",
     HistorySameness::IgnoringCase,
     {"C:\\\xC3\x84pfel", "C:\\\xC3\xA4PFEL"},
     {"C:\\\xC3\xA4PFEL"}},
    {"a byte that is not UTF-8 is only the same as itself",
     HistorySameness::IgnoringCase,
     {"C:\\\xC4", "C:\\\xE4", "C:\\\xC4"},
     {"C:\\\xC4", "C:\\\xE4"}},
    {"name filters differ by case", HistorySameness::Exact, {"*.CPP", "*.cpp", "*.CPP"}, {"*.CPP", "*.cpp"}},
    {"blank values are not kept", HistorySameness::Exact, {"*.h", "", "  ", "\t"}, {"*.h"}},
    {"a value differing by a blank is another",
     HistorySameness::IgnoringCase,
     {"C:\\a", "C:\\a "},
     {"C:\\a ", "C:\\a"}},
};

TEST(SearchHistory, KeepsTheMostRecentFirstAndEachValueOnce)
{
    for (const AddCase& row : kAddCases)
    {
        SCOPED_TRACE(row.name);
        CSearchHistory history("FolderHistory", row.sameness);
        for (const std::string& value : row.added)
            history.Add(value);
        EXPECT_EQ(history.Values(), row.kept);
    }
}

Values Numbered(const std::string& prefix, int from, int to)
{
    Values values;
    for (int number = from; number >= to; --number)
        values.push_back(prefix + std::to_string(number));
    return values;
}

TEST(SearchHistory, KeepsTheTwentyMostRecent)
{
    CSearchHistory history("FolderHistory", HistorySameness::IgnoringCase);
    for (int number = 1; number <= 25; ++number)
        history.Add("C:\\f" + std::to_string(number));
    EXPECT_EQ(history.Values(), Numbered("C:\\f", 25, 6));

    // A value that has just dropped out comes back as a new one.
    history.Add("C:\\f5");
    Values expected = Numbered("C:\\f", 25, 7);
    expected.insert(expected.begin(), "C:\\f5");
    EXPECT_EQ(history.Values(), expected);
}

// The history written into a settings text and read back as the dialog reads it.
Values ReadBack(const std::string& fileBytes, HistorySameness sameness = HistorySameness::IgnoringCase)
{
    CSearchHistory history("FolderHistory", sameness);
    history.Load(ReadSettingsValues(CIniText(fileBytes), history.Keys(), nullptr));
    return history.Values();
}

std::string Written(const std::string& fileBytes, const CSearchHistory& history)
{
    return WriteSettingsValues(CIniText(fileBytes), history.Entries()).value_or(fileBytes);
}

TEST(SearchHistory, IsReadBackAsWritten)
{
    CSearchHistory history("FolderHistory", HistorySameness::IgnoringCase);
    for (int number = 1; number <= 22; ++number)
        history.Add("C:\\f" + std::to_string(number));
    const std::string file = Written("[CSorvaneDlg]\r\nDirectory=C:\\x\r\n", history);

    EXPECT_EQ(ReadBack(file), history.Values());
    EXPECT_EQ(file.find("FolderHistory21"), std::string::npos) << file;
    EXPECT_NE(file.find("Directory=C:\\x\r\nFolderHistory1=C:\\f22\r\nFolderHistory2=C:\\f21\r\n"), std::string::npos)
        << file;
}

struct LoadCase
{
    const char* name;
    std::string file;
    Values read;
};

const LoadCase kLoadCases[] = {
    {"no keys", "[CSorvaneDlg]\r\nDirectory=C:\\x\r\n", {}},
    {"gaps, blanks and repeats skipped, keys in any order",
     "[CSorvaneDlg]\r\nFolderHistory3=C:\\c\r\nFolderHistory1=C:\\a\r\nFolderHistory2= \r\n"
     "FolderHistory5=c:\\A\r\nFolderHistory6=C:\\d\r\n",
     {"C:\\a", "C:\\c", "C:\\d"}},
    {"no key past the twentieth",
     "[CSorvaneDlg]\r\nFolderHistory20=C:\\t\r\nFolderHistory21=C:\\u\r\nFolderHistory0=C:\\z\r\n",
     {"C:\\t"}},
    {"another section's keys are not the dialog's", "[Other]\r\nFolderHistory1=C:\\o\r\n", {}},
};

TEST(SearchHistory, ReadsTheKeysInTheirNumbersOrder)
{
    for (const LoadCase& row : kLoadCases)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReadBack(row.file), row.read);
    }
}

} // namespace
