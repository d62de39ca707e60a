#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/ContainingFolders.h"

namespace
{

TEST(FirstPathPerFolder, OnePathForEachFolderTheFirstInOrder)
{
    struct Row
    {
        std::vector<std::string> paths;
        std::vector<std::string> firsts;
    };
    const Row rows[] = {
        {{}, {}},
        {{"C:\\a\\x.txt", "C:\\a\\y.txt", "C:\\a\\b\\z.txt", "C:\\a\\w.txt"}, {"C:\\a\\x.txt", "C:\\a\\b\\z.txt"}},
        // A folder's name that begins another's, a file named like a folder.
        {{"C:\\ab\\x.txt", "C:\\a\\x.txt", "C:\\a", "C:\\ab\\y"}, {"C:\\ab\\x.txt", "C:\\a\\x.txt", "C:\\a"}},
        // Spelled as listed: names that differ in case are other folders on
        // a disk that tells them apart.
        {{"D:\\Data\\1", "D:\\data\\2", "D:\\Data\\3"}, {"D:\\Data\\1", "D:\\data\\2"}},
        {{"x.txt", "y.txt", "\\\\server\\share\\f", "\\\\server\\share\\g"},
         {"x.txt", "y.txt", "\\\\server\\share\\f"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FirstPathPerFolder(row.paths), row.firsts);
}

} // namespace
