// The order of the found files in the dialog's list: by path until a column
// is chosen, then by that column either way, ties in path order; files that
// arrive later take their place.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "search/FoundFiles.h"
#include "search/ResultOrder.h"

namespace
{

// Orders as a case-blind byte compare, as the list's collation does for
// ASCII names.
class CCaseBlindCollation : public ITextCollation
{
public:
    int Compare(std::string_view a, std::string_view b) const override
    {
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        {
            const int x = std::tolower(static_cast<unsigned char>(a[i]));
            const int y = std::tolower(static_cast<unsigned char>(b[i]));
            if (x != y)
                return x - y;
        }
        return static_cast<int>(a.size()) - static_cast<int>(b.size());
    }
};

struct Found
{
    std::string path;
    uint64_t size;
    uint64_t time;
};

ResultBatch Batch(const std::vector<Found>& files)
{
    ResultBatch batch;
    for (const Found& file : files)
    {
        batch.paths.append(file.path.c_str(), file.path.size() + 1);
        batch.facts.push_back({file.size, file.time});
    }
    return batch;
}

class CResultOrderTest : public ::testing::Test
{
protected:
    // True when rows listed before moved.
    bool Add(const std::vector<Found>& found)
    {
        files.Append(Batch(found));
        return order.PlaceNew();
    }

    std::vector<std::string> Listed() const
    {
        std::vector<std::string> paths;
        for (size_t row = 0; row < order.Count(); ++row)
            paths.emplace_back(files.Path(order.FileAt(row)));
        return paths;
    }

    CCaseBlindCollation collation;
    CFoundFiles files;
    CResultOrder order{files, collation};
};

// Names differing only in case, equal sizes and times: every column ties
// somewhere, and ties keep the path order in both directions.
const std::vector<Found> kFixture = {
    {"b.txt", 10, 300},
    {"sub\\A.txt", 20, 100},
    {"a.txt", 20, 200},
    {"sub\\a.txt", 5, 300},
    {"sub\\deeper\\c.txt", 10, 100},
};

TEST_F(CResultOrderTest, SplitsEachPathIntoNameAndFolder)
{
    Add(kFixture);
    EXPECT_EQ(files.Name(0), "b.txt");
    EXPECT_EQ(files.Folder(0), "");
    EXPECT_EQ(files.Name(4), "c.txt");
    EXPECT_EQ(files.Folder(4), "sub\\deeper");
    EXPECT_EQ(files.Size(4), 10u);
    EXPECT_EQ(files.LastWriteTime(4), 100u);
}

TEST_F(CResultOrderTest, SortsByEachColumnEitherWayWithTiesInPathOrder)
{
    const struct
    {
        const char* label;
        ResultSort sort;
        std::vector<std::string> listed;
    } rows[] = {
        {"by path: case-blind, of alike paths the later found first",
         {},
         {"a.txt", "b.txt", "sub\\a.txt", "sub\\A.txt", "sub\\deeper\\c.txt"}},
        {"name", {ResultColumn::Name}, {"a.txt", "sub\\a.txt", "sub\\A.txt", "b.txt", "sub\\deeper\\c.txt"}},
        {"name descending",
         {ResultColumn::Name, true},
         {"sub\\deeper\\c.txt", "b.txt", "a.txt", "sub\\a.txt", "sub\\A.txt"}},
        {"folder", {ResultColumn::Folder}, {"a.txt", "b.txt", "sub\\a.txt", "sub\\A.txt", "sub\\deeper\\c.txt"}},
        {"folder descending",
         {ResultColumn::Folder, true},
         {"sub\\deeper\\c.txt", "sub\\a.txt", "sub\\A.txt", "a.txt", "b.txt"}},
        {"size", {ResultColumn::Size}, {"sub\\a.txt", "b.txt", "sub\\deeper\\c.txt", "a.txt", "sub\\A.txt"}},
        {"size descending",
         {ResultColumn::Size, true},
         {"a.txt", "sub\\A.txt", "b.txt", "sub\\deeper\\c.txt", "sub\\a.txt"}},
        {"modified", {ResultColumn::Modified}, {"sub\\A.txt", "sub\\deeper\\c.txt", "a.txt", "b.txt", "sub\\a.txt"}},
        {"modified descending",
         {ResultColumn::Modified, true},
         {"b.txt", "sub\\a.txt", "a.txt", "sub\\A.txt", "sub\\deeper\\c.txt"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Sorted after the files came, and placed as they come.
        CFoundFiles laterFiles;
        CResultOrder later{laterFiles, collation};
        Add(kFixture);
        order.SortBy(row.sort);
        EXPECT_EQ(Listed(), row.listed);

        later.SortBy(row.sort);
        for (const Found& file : kFixture)
        {
            laterFiles.Append(Batch({file}));
            later.PlaceNew();
        }
        std::vector<std::string> placed;
        for (size_t i = 0; i < later.Count(); ++i)
            placed.emplace_back(laterFiles.Path(later.FileAt(i)));
        EXPECT_EQ(placed, row.listed) << "placed one by one";

        files.Clear();
        order.Clear();
    }
}

TEST_F(CResultOrderTest, ABatchMergesIntoTheRowsAlreadyListed)
{
    EXPECT_FALSE(Add({{"a\\1.txt", 1, 0}, {"c\\1.txt", 1, 0}}));
    EXPECT_TRUE(Add({{"b\\2.txt", 1, 0}, {"b\\1.txt", 1, 0}, {"d.txt", 1, 0}})) << "c\\1.txt moved";
    EXPECT_FALSE(Add({{"e.txt", 1, 0}})) << "after every row";
    const std::vector<std::string> byPath = {"a\\1.txt", "b\\1.txt", "b\\2.txt", "c\\1.txt", "d.txt", "e.txt"};
    EXPECT_EQ(Listed(), byPath);
    order.SortBy({ResultColumn::Name, true});
    EXPECT_EQ(Listed().front(), "e.txt");
    order.SortBy({});
    EXPECT_EQ(Listed(), byPath) << "back to the path order";
}

TEST_F(CResultOrderTest, BatchesInAnyOrderListAsOneSortOfAllTheirFiles)
{
    // Folders of a walk come in any order, each batch a run of one or two
    // folders' files, and land anywhere among thousands of rows.
    std::vector<Found> found;
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % below;
    };
    for (int folder = 0; folder < 60; ++folder)
    {
        const std::string name = "f" + std::to_string(next(40)) + "\\";
        for (int file = 0, files = static_cast<int>(next(90)); file < files; ++file)
            found.push_back({name + "n" + std::to_string(next(500)), next(5), next(3)});
    }
    for (const ResultSort sort : {ResultSort{}, ResultSort{ResultColumn::Size, true}})
    {
        SCOPED_TRACE(sort.column ? "by size, descending" : "by path");
        files.Clear();
        order.Clear();
        order.SortBy(sort);
        for (size_t at = 0; at < found.size();)
        {
            const size_t count = std::min(found.size() - at, static_cast<size_t>(1 + next(150)));
            Add({found.begin() + static_cast<std::ptrdiff_t>(at),
                 found.begin() + static_cast<std::ptrdiff_t>(at + count)});
            at += count;
        }
        CFoundFiles allFiles;
        CResultOrder all{allFiles, collation};
        allFiles.Append(Batch(found));
        all.PlaceNew();
        all.SortBy(sort);
        // Files, not paths: a path found twice is two files in their order.
        std::vector<uint32_t> placed, sorted;
        for (size_t row = 0; row < order.Count(); ++row)
            placed.push_back(order.FileAt(row));
        for (size_t row = 0; row < all.Count(); ++row)
            sorted.push_back(all.FileAt(row));
        ASSERT_EQ(placed.size(), found.size());
        EXPECT_EQ(placed, sorted);
    }
}

TEST_F(CResultOrderTest, FindsTheRowsOfFilesAfterAReorder)
{
    Add(kFixture);
    // "sub\deeper\c.txt" and "b.txt": rows 4 and 1 by path.
    EXPECT_EQ(order.RowsOf({4, 0}), (std::vector<size_t>{1, 4}));
    order.SortBy({ResultColumn::Size, true});
    EXPECT_EQ(order.RowsOf({4, 0}), (std::vector<size_t>{2, 3}));
    EXPECT_EQ(order.RowsOf({}), std::vector<size_t>{});
}

} // namespace
