/*
 * Checks how paths are put together and made ready for the platform, each test running a table of
 * rows through one function. JoinPath takes a base that may carry stray blanks and cleans it
 * before joining, whereas AppendPathName extends a buffer in place and leaves every blank alone.
 * MakeVerbatimPath either writes a prefixed path to its output buffer and returns true, or returns
 * false and leaves the buffer as it was.
 */
#include "text/Path.h"

#include <gtest/gtest.h>

namespace
{

TEST(JoinPath, TrimsTheBaseAndJoinsWithOneBackslash)
{
    struct Row
    {
        const char* base;
        const char* name;
        const char* joined;
    };
    const Row rows[] = {
        {"C:\\data", "x.txt", "C:\\data\\x.txt"},
        {"C:\\data\\", "x.txt", "C:\\data\\x.txt"},
        {"C:\\", "a.txt", "C:\\a.txt"},
        {" C:\\data\t", "x.txt", "C:\\data\\x.txt"},
        {"\t C:\\data\\ ", "x.txt", "C:\\data\\x.txt"},
        {"D:\\Data ", "2023\\a.txt", "D:\\Data\\2023\\a.txt"},
        {"C:\\data\r\nrest", "x.txt", "C:\\data\\x.txt"},
        {"letters", "old", "letters\\old"},
        {"letters\\old", " report.doc ", "letters\\old\\ report.doc "},
        {"", "x.txt", "x.txt"},
        {" \t ", "sub\\a.txt", "sub\\a.txt"},
        {nullptr, "x.txt", "x.txt"},
        {"\\", "x.txt", "\\x.txt"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.base ? row.base : "(null)");
        EXPECT_STREQ(row.joined, JoinPath(row.base, row.name).Text());
    }
}

// Below the start folder the walk joins names exactly as found: a blank that
// begins or ends a name belongs to it.
TEST(AppendPathName, KeepsThePathAsItIs)
{
    struct Row
    {
        const char* path;
        const char* name;
        const char* joined;
    };
    const Row rows[] = {
        {" old", "x.txt", " old\\x.txt"},
        {"a\\b ", "c", "a\\b \\c"},
        {"C:\\", "*", "C:\\*"},
        {"", "*", "*"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path);
        CTextBuffer path(row.path);
        // The buffer is both input and result. "C:\\" gets no second backslash, and an empty path
        // gets none at all, so "*" stays relative.
        AppendPathName(path, row.name);
        EXPECT_STREQ(row.joined, path.Text());
    }
}

TEST(MakeVerbatimPath, PrefixesCompletePathsAndRefusesThoseThePlatformMustResolve)
{
    struct Row
    {
        const char* path;
        // One field carries both expectations: null stands for a return of false, any text for
        // true with that text as the output.
        const char* verbatim; // null: must be resolved first
    };
    // The prefix turns off the platform's own path resolution, so a path that still depends on it
    // is refused: after the prefix a slash or a "." part would be taken literally. Dots count only
    // when they are a whole part, so "..." and "..a" pass while ".." does not. For a share,
    // "UNC\\" takes the place of the two leading backslashes: "\\\\server\\share" becomes
    // "\\\\?\\UNC\\server\\share".
    const Row rows[] = {
        // A drive: names stay exactly as written, trailing blanks, dots and devices too.
        {"C:\\data\\a.txt", "\\\\?\\C:\\data\\a.txt"},
        {"c:\\", "\\\\?\\c:\\"},
        {"C:\\data\\a.txt ", "\\\\?\\C:\\data\\a.txt "},
        {"C:\\data\\sub.\\b.txt.", "\\\\?\\C:\\data\\sub.\\b.txt."},
        {"C:\\data\\aux.txt", "\\\\?\\C:\\data\\aux.txt"},
        {"C:\\...\\..a\\.b", "\\\\?\\C:\\...\\..a\\.b"},
        // A share.
        {"\\\\server\\share\\a.txt", "\\\\?\\UNC\\server\\share\\a.txt"},
        {"\\\\server\\share", "\\\\?\\UNC\\server\\share"},
        // Already in a form the platform does not rewrite.
        {"\\\\?\\C:\\data\\a.txt ", "\\\\?\\C:\\data\\a.txt "},
        {"\\\\?\\UNC\\server\\share\\a", "\\\\?\\UNC\\server\\share\\a"},
        {"\\\\.\\C:\\data", "\\\\.\\C:\\data"},
        // Relative, drive-relative or rooted without a drive.
        {"", nullptr},
        {"a.txt", nullptr},
        {"sub\\a.txt", nullptr},
        {".", nullptr},
        {"C:", nullptr},
        {"C:a.txt", nullptr},
        {"\\data\\a.txt", nullptr},
        {"\\\\", nullptr},
        {"\\\\\\server\\share", nullptr},
        // Parts that the platform's resolution changes.
        {"C:/data/a.txt", nullptr},
        {"C:\\data/a.txt", nullptr},
        {"//server/share/a.txt", nullptr},
        {"C:\\data\\.\\a.txt", nullptr},
        {"C:\\data\\..\\a.txt", nullptr},
        {"C:\\data\\..", nullptr},
        {"\\\\server\\share\\.", nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path);
        // Filled beforehand so that a refusal which cleared or partly wrote the output would show
        // up in the comparison below.
        CTextBuffer verbatim("untouched");
        EXPECT_EQ(MakeVerbatimPath(row.path, verbatim), row.verbatim != nullptr);
        EXPECT_STREQ(verbatim.Text(), row.verbatim ? row.verbatim : "untouched");
    }
}

} // namespace
