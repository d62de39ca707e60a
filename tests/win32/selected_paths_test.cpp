// The selected entries of a real list box as full paths.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SelectedPaths.h"
#include "win32/result_window.h"

namespace
{

using Strings = std::vector<std::string>;

TEST(GetSelectedPaths, PathsAreRebuiltFromTheFolderGiven)
{
    const CResultWindow window;
    window.Add({"a.txt", "2023\\b.txt"});
    window.SelectAll();
    // The edit names another folder on purpose: the paths must come from the argument and not from
    // the window.
    window.SetText(CResultWindow::kFolderEdit, "D:\\Elsewhere");
    // The three calls cover a trailing blank that is dropped, a root whose own backslash is not
    // doubled, and a blank folder that leaves the entries as listed.
    EXPECT_EQ((Strings{"D:\\Data\\2023\\b.txt", "D:\\Data\\a.txt"}), GetSelectedPaths(window.List(), "D:\\Data "));
    EXPECT_EQ((Strings{"C:\\2023\\b.txt", "C:\\a.txt"}), GetSelectedPaths(window.List(), "C:\\"));
    EXPECT_EQ((Strings{"2023\\b.txt", "a.txt"}), GetSelectedPaths(window.List(), " \t"));
}

TEST(GetSelectedPaths, ReadsAFullListOf65535Entries)
{
    const CResultWindow window;
    const HWND list = GetDlgItem(window.Handle(), CResultWindow::kList);
    // Reserves the memory in one go; an entry takes 17 characters and a null, which fits in the 24
    // bytes allowed for each.
    SendMessageA(list, LB_INITSTORAGE, 65535, 65535 * 24);
    char entry[32];
    for (int i = 0; i < 65535; ++i)
    {
        // Five digits with leading zeros make alphabetical and numerical order agree, so the first
        // and last paths are known.
        std::snprintf(entry, sizeof entry, "sub\\file%05d.txt", i);
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    }
    window.SelectAll();
    const Strings paths = GetSelectedPaths(window.List(), "C:\\data");
    ASSERT_EQ(65535u, paths.size());
    EXPECT_EQ("C:\\data\\sub\\file00000.txt", paths.front());
    EXPECT_EQ("C:\\data\\sub\\file65534.txt", paths.back());
}

} // namespace
