#include "search/ResultOrder.h"

#include <algorithm>

namespace
{

template <typename Number>
int CompareNumbers(Number a, Number b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The first of rows[from, to) that value goes before, looked for from
// `from` onwards in growing steps: the files of one batch mostly come from
// one folder and go into the same gap, a comparison or two each.
template <typename Less>
size_t GallopTo(const std::vector<uint32_t>& rows, size_t from, size_t to, uint32_t value, Less less)
{
    size_t step = 1;
    size_t below = from; // every row before it goes before value
    while (from < to && !less(value, rows[from]))
    {
        below = from + 1;
        from = std::min(to, from + step);
        step *= 2;
    }
    return static_cast<size_t>(std::upper_bound(rows.begin() + static_cast<std::ptrdiff_t>(below),
                                                rows.begin() + static_cast<std::ptrdiff_t>(from),
                                                value,
                                                less) -
                               rows.begin());
}

// Adds the files from first to the count of files to rows, which holds the
// files before first in the order of less. Each new file's place among the
// rows held is found by a search, not by a merge that compares every row
// after the first place: a batch's files are mostly near each other in the
// order, anywhere in a long list. True when rows held before moved.
template <typename Less>
bool PlaceInOrder(std::vector<uint32_t>& rows, uint32_t first, size_t count, Less less)
{
    std::vector<uint32_t> added;
    for (size_t file = first; file < count; ++file)
        added.push_back(static_cast<uint32_t>(file));
    // A batch mostly comes in order already: checking costs one comparison
    // a file, sorting several.
    if (!std::is_sorted(added.begin(), added.end(), less))
        std::stable_sort(added.begin(), added.end(), less);
    const size_t held = rows.size();
    std::vector<size_t> places(added.size());
    // Where folders enumerate in about the order, every new file goes last.
    size_t place = held > 0 && !added.empty() && less(added.front(), rows[held - 1]) ? 0 : held;
    for (size_t i = 0; i < added.size(); ++i)
        place = places[i] = GallopTo(rows, place, held, added[i], less);
    rows.resize(held + added.size());
    // From the back, each held row moves once, past the added files that go
    // before it.
    size_t end = held;
    for (size_t i = added.size(); i-- > 0;)
    {
        std::move_backward(rows.begin() + static_cast<std::ptrdiff_t>(places[i]),
                           rows.begin() + static_cast<std::ptrdiff_t>(end),
                           rows.begin() + static_cast<std::ptrdiff_t>(end + i + 1));
        rows[places[i] + i] = added[i];
        end = places[i];
    }
    return !places.empty() && places.front() < held;
}

} // namespace

void CResultOrder::Clear()
{
    std::vector<uint32_t>().swap(m_byPath);
    std::vector<uint32_t>().swap(m_sorted);
}

bool CResultOrder::PlaceNew()
{
    const auto first = static_cast<uint32_t>(m_byPath.size());
    const bool pathRowsMoved =
        PlaceInOrder(m_byPath, first, m_files.Count(), [this](uint32_t a, uint32_t b) { return PathLess(a, b); });
    if (!m_sort.column)
        return pathRowsMoved;
    return PlaceInOrder(m_sorted, first, m_files.Count(), [this](uint32_t a, uint32_t b) { return ColumnLess(a, b); });
}

void CResultOrder::SortBy(ResultSort sort)
{
    m_sort = sort;
    if (!m_sort.column)
    {
        std::vector<uint32_t>().swap(m_sorted);
        return;
    }
    SortColumn();
}

void CResultOrder::SortColumn()
{
    // Ties go by the place in the path order, known here for every file:
    // no collation of paths while sorting.
    std::vector<uint32_t> pathRank(m_byPath.size());
    for (size_t row = 0; row < m_byPath.size(); ++row)
        pathRank[m_byPath[row]] = static_cast<uint32_t>(row);
    m_sorted = m_byPath;
    std::sort(m_sorted.begin(), m_sorted.end(), [&](uint32_t a, uint32_t b) {
        const int order = CompareColumn(a, b);
        return order != 0 ? order < 0 : pathRank[a] < pathRank[b];
    });
}

std::vector<size_t> CResultOrder::RowsOf(const std::vector<uint32_t>& files) const
{
    std::vector<bool> wanted(m_files.Count());
    for (uint32_t file : files)
        wanted[file] = true;
    std::vector<size_t> rows;
    const std::vector<uint32_t>& shown = Rows();
    for (size_t row = 0; row < shown.size(); ++row)
    {
        if (wanted[shown[row]])
            rows.push_back(row);
    }
    return rows;
}

bool CResultOrder::PathLess(uint32_t a, uint32_t b) const
{
    // Of paths that collate alike the later found comes first, where a
    // sorting list box puts it.
    const int order = m_collation.Compare(m_files.PathView(a), m_files.PathView(b));
    return order != 0 ? order < 0 : a > b;
}

bool CResultOrder::ColumnLess(uint32_t a, uint32_t b) const
{
    const int order = CompareColumn(a, b);
    return order != 0 ? order < 0 : PathLess(a, b);
}

int CResultOrder::CompareColumn(uint32_t a, uint32_t b) const
{
    int order = 0;
    switch (*m_sort.column)
    {
    case ResultColumn::Name:
        order = m_collation.Compare(m_files.Name(a), m_files.Name(b));
        break;
    case ResultColumn::Folder:
        order = m_collation.Compare(m_files.Folder(a), m_files.Folder(b));
        break;
    case ResultColumn::Size:
        order = CompareNumbers(m_files.Size(a), m_files.Size(b));
        break;
    case ResultColumn::Modified:
        order = CompareNumbers(m_files.LastWriteTime(a), m_files.LastWriteTime(b));
        break;
    }
    return m_sort.descending ? -order : order;
}
