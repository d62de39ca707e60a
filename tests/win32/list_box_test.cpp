// The result list's box: batches of found entries land exactly where its own
// sorting would put them, also where they skip its search; the selection
// reads back in list order.
#include <gtest/gtest.h>

#include <windows.h>

#include <new>
#include <string>
#include <vector>

#include "framework/ui/ListBox.h"
#include "search/ResultQueue.h"
#include "win32/allocation_limit.h"
#include "win32/result_window.h"

namespace
{

// A list box with the result list's styles, hidden unless asked for.
class CSortedList
{
public:
    // The argument is combined with the fixed styles, so it takes WS_VISIBLE or nothing. LBS_SORT
    // makes the box place added strings itself, which the reference list relies on.
    explicit CSortedList(DWORD visible = 0)
        : m_window(CreateWindowExA(0, "ListBox", "",
                                   WS_POPUP | LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL |
                                       WS_VSCROLL | visible,
                                   0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr))
    {
    }
    ~CSortedList() { DestroyWindow(m_window); }
    HWND Window() const { return m_window; }

    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        const LRESULT count = SendMessageA(m_window, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i)
        {
            // The reported length leaves out the NUL that LB_GETTEXT writes, so the buffer gets
            // one character more and drops it again afterwards. For "a.txt" that is 5, 6 and 5.
            std::string text(static_cast<size_t>(SendMessageA(m_window, LB_GETTEXTLEN, i, 0)) + 1, '\0');
            SendMessageA(m_window, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            text.pop_back();
            items.push_back(text);
        }
        return items;
    }

private:
    HWND m_window;
};

ResultBatch MakeBatch(const std::vector<std::string>& entries)
{
    ResultBatch batch;
    for (const std::string& entry : entries)
    {
        // Entries lie end to end, each with its NUL: "b" and "a" become four bytes with a count of
        // 2.
        batch.texts.append(entry.c_str(), entry.size() + 1);
        ++batch.count;
    }
    return batch;
}

// As the dialog hands a batch to its result list.
void AddBatch(HWND window, const ResultBatch& batch)
{
    CListBox list;
    list.Attach(window);
    list.AddSortedBatch(batch.texts.data(), batch.texts.size(), batch.count);
}

struct BatchCase
{
    const char* name;
    // Each inner list is one batch; they go into the same box one after another, so later ones
    // have to find their place among earlier entries.
    std::vector<std::vector<std::string>> batches;
};

const BatchCase kBatchCases[] = {
    {"walk order", {{"a.txt", "b.txt", "sub\\c.txt", "sub\\d.txt", "z.txt"}}},
    {"reverse order", {{"z", "y", "x", "b", "a"}}},
    {"subfolder before later files", {{"a.txt", "m\\x.txt", "m\\y.txt", "b.txt", "n.txt"}, {"c.txt", "m\\a.txt"}}},
    {"case ignored", {{"B.TXT", "a.txt", "A.TXT", "b.txt"}, {"x.txt", "X.TXT", "y", "Y", "Z", "z"}}},
    {"punctuation and digits",
     {{"a-b.txt", "ab.txt", "a_b.txt", "a b.txt", "a'b.txt", "a.b.txt"}, {"10.txt", "9.txt", "1.txt", "~x", "[x]"}}},
    {"backslash against other characters", {{"a\\b", "a-b", "a b", "ab", "a\\a", "a.b", "a_b", "a\\c"}}},
    {"duplicates", {{"same", "same", "other", "same"}}},
    {"characters above 127", {{"\xE4pfel.txt", "apfel.txt", "Apfel.txt", "zebra.txt", "\xC4pfel.txt", "\xFC"}}},
    {"many batches in order", {{"a1", "a2"}, {"a3"}, {"a4", "a5"}, {"a0"}}},
};

TEST(CListBox, EntriesLandWhereTheListBoxWouldSortThem)
{
    // The box's own sorting serves as the measure: one list takes whole batches, the other the
    // same entries singly through LB_ADDSTRING. Equal names and names that differ only in case
    // therefore have to land in the same order among themselves too.
    for (const BatchCase& row : kBatchCases)
    {
        SCOPED_TRACE(row.name);
        CSortedList batched;
        CSortedList reference;
        ASSERT_TRUE(batched.Window());
        // Entries already listed take part in the order of the next batch.
        for (HWND list : {batched.Window(), reference.Window()})
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("m"));
        for (const auto& entries : row.batches)
        {
            AddBatch(batched.Window(), MakeBatch(entries));
            for (const std::string& entry : entries)
                SendMessageA(reference.Window(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
        }
        EXPECT_EQ(batched.Items(), reference.Items());
    }
}

TEST(CListBox, AnEmptyListTakesAWholeBatch)
{
    CSortedList list;
    // Without the entry the other test puts in first, there is nothing to compare the first string
    // with.
    AddBatch(list.Window(), MakeBatch({"b", "a", "c"}));
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(CListBox, EntriesComeBackInListOrderWhateverTheOrderOfSelecting)
{
    const CResultWindow window;
    EXPECT_EQ(std::vector<std::string>{}, window.List().GetSelectedEntries());
    // With 805 characters this is far longer than MAX_PATH and must come back uncut. The leading z
    // puts it last in the list.
    const std::string longEntry = std::string(300, 'z') + "\\" + std::string(500, 'y') + ".txt";
    window.Add({"sub\\d.txt", "b.txt", longEntry, "a.txt", "c.txt"});
    EXPECT_EQ(std::vector<std::string>{}, window.List().GetSelectedEntries());

    // Selected out of list order, with b.txt left out, so that the result shows both the sorting
    // and the omission.
    window.Select("sub\\d.txt");
    window.Select(longEntry);
    window.Select("a.txt");
    window.Select("c.txt");
    EXPECT_EQ((std::vector<std::string>{"a.txt", "c.txt", "sub\\d.txt", longEntry}),
              window.List().GetSelectedEntries());
}

TEST(CListBox, ABatchThatRunsOutOfMemoryLeavesTheListDrawn)
{
    // The window has to be visible, since a hidden one collects no area to redraw. Painting it at
    // once empties that area, so whatever is found there at the end stems from the batch.
    const CSortedList list(WS_VISIBLE);
    UpdateWindow(list.Window());
    ASSERT_FALSE(GetUpdateRect(list.Window(), nullptr, FALSE));
    // The second entry's wide form is larger than the limit.
    const ResultBatch batch = MakeBatch({"first.txt", std::string(2000, 'x')});
    {
        // The limit ends with this block, before the checks below need memory of their own. In
        // UTF-16 the second entry takes 4,000 bytes.
        const CAllocationLimit limit(1000);
        EXPECT_THROW(AddBatch(list.Window(), batch), std::bad_alloc);
    }
    // The entry added before the failure stays. An area waiting to be redrawn shows that drawing
    // was switched on again although the exception cut the batch short.
    EXPECT_EQ(list.Items(), std::vector<std::string>{"first.txt"});
    EXPECT_TRUE(GetUpdateRect(list.Window(), nullptr, FALSE)) << "the list's redraw stayed off";
}

} // namespace
