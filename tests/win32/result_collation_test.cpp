// The result list's order without a chosen column is the order a sorting
// list box of the user's locale keeps, batches of found files placed where
// the box would put them; and its cells' sizes read as the file manager's.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/ResultCells.h"
#include "app/ResultCollation.h"
#include "search/FoundFiles.h"
#include "search/ResultOrder.h"

namespace
{

// A list box with the styles the result list had, hidden.
class CSortedList
{
public:
    // LBS_SORT makes the box itself choose each entry's place, which is the behaviour the
    // collation is compared with. A popup needs no parent window, and without WS_VISIBLE it stays
    // hidden.
    CSortedList()
        : m_window(CreateWindowExA(0, "ListBox", "", WS_POPUP | LBS_SORT | LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL, 0, 0,
                                   200, 200, nullptr, nullptr, nullptr, nullptr))
    {
    }
    ~CSortedList() { DestroyWindow(m_window); }
    CSortedList(const CSortedList&) = delete;
    CSortedList& operator=(const CSortedList&) = delete;

    void Add(const std::string& entry) const
    {
        // LB_ADDSTRING inserts at the sorted position in a box with LBS_SORT; LB_INSERTSTRING
        // would bypass the sorting.
        SendMessageA(m_window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    }
    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        const LRESULT count = SendMessageA(m_window, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i)
        {
            // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes. For "a.txt"
            // the length is 5, the buffer gets 6 characters, and pop_back drops the null again.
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
        // Paths lie one after another in a single buffer, each with its terminating null, hence
        // size() + 1: "a1" and "a2" take 6 bytes.
        batch.paths.append(entry.c_str(), entry.size() + 1);
        // One entry for each path keeps the two in step; the order tested here is that of the
        // paths, so zeros will do.
        batch.facts.push_back({0, 0});
    }
    return batch;
}

struct BatchCase
{
    const char* name;
    std::vector<std::vector<std::string>> batches;
};

// Each inner list is one batch. Later batches hold entries that belong before earlier ones, such
// as "a0" after "a1" to "a5", so adding new files at the end would not pass.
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

TEST(CListBoxCollation, FilesAreListedInTheOrderOfASortingListBox)
{
    const CListBoxCollation collation;
    for (const BatchCase& row : kBatchCases)
    {
        SCOPED_TRACE(row.name);
        // Box, files and order start afresh for each row, so no entries carry over.
        CSortedList reference;
        CFoundFiles files;
        CResultOrder order(files, collation);
        // Files already listed take part in the order of the next batch.
        std::vector<std::vector<std::string>> batches = {{"m"}};
        batches.insert(batches.end(), row.batches.begin(), row.batches.end());
        for (const auto& entries : batches)
        {
            files.Append(MakeBatch(entries));
            // Placed after every batch and not once at the end, so that new files are merged into
            // an order that already exists.
            order.PlaceNew();
            // The box gets the same entries in the same sequence, because the place of entries
            // that differ only in case can depend on what was listed before.
            for (const std::string& entry : entries)
                reference.Add(entry);
        }
        std::vector<std::string> listed;
        // FileAt turns a position in the list into the index of a file, whose path stays where
        // Append put it.
        for (size_t i = 0; i < order.Count(); ++i)
            listed.emplace_back(files.Path(order.FileAt(i)));
        EXPECT_EQ(listed, reference.Items());
    }
}

TEST(KilobytesText, RoundsUpToWholeKilobytesWithTheUsersGrouping)
{
    // Any started kilobyte counts: 1024 bytes give 1 and 1025 give 2. The last row is 4,882,812.5
    // KB, rounded up, and its byte count does not fit in 32 bits. The expected texts need a user
    // locale that groups thousands with commas.
    const struct
    {
        uint64_t bytes;
        const char* text;
    } rows[] = {
        {0, "0 KB"},
        {1, "1 KB"},
        {1024, "1 KB"},
        {1025, "2 KB"},
        {1234 * 1024, "1,234 KB"},
        {5000000000ull, "4,882,813 KB"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(KilobytesText(row.bytes), row.text) << row.bytes;
}

} // namespace
