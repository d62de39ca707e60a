// The file query of Report and Text For Search names exactly one file.
#include <windows.h>

#include <gtest/gtest.h>

#include "actions/win32/FileQuery.h"
#include "support/FileBytes.h"
#include "support/FixtureTree.h"

namespace
{

TEST(QueryFile, AnswersOnlyForTheFileNamedAndNeverThroughAWildcard)
{
    const CFixtureTree folder;
    folder.AddFileBytes("abcde.txt", std::string(100, 'x'));
    const struct
    {
        const char* name;
        bool found;
    } rows[] = {
        {"abcde.txt", true},
        {"ABCDE.TXT", true}, // the file system ignores case
        {"?????.txt", false},
        {"*.txt", false},
        {"abcd?.txt", false},
        {"a*", false},
        {"abcde.tx?", false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        FileFacts facts{0, 0};
        ASSERT_EQ(QueryFile((folder.PathOf(row.name)).c_str(), facts), row.found);
        if (row.found)
        {
            EXPECT_EQ(facts.size, 100u);
            EXPECT_NE(facts.lastWriteTicks, 0u);
        }
    }
}

} // namespace
