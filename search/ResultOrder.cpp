#include "search/ResultOrder.h"

#include <algorithm>

namespace
{

template <typename Number>
int CompareNumbers(Number a, Number b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Adds the files from first to the count of files to rows, which holds the
// files before first in the order of less: mostly they come after all of
// them, as folders enumerate in about that order, and only the rows from
// where the first new one goes are merged. True when rows held before moved.
template <typename Less>
bool PlaceInOrder(std::vector<uint32_t>& rows, uint32_t first, size_t count, Less less)
{
    const size_t held = rows.size();
    for (size_t file = first; file < count; ++file)
        rows.push_back(static_cast<uint32_t>(file));
    const auto middle = rows.begin() + static_cast<std::ptrdiff_t>(held);
    // A batch mostly comes in order already: checking costs one comparison
    // a file, sorting several.
    if (!std::is_sorted(middle, rows.end(), less))
        std::stable_sort(middle, rows.end(), less);
    if (held == 0 || !less(*middle, *(middle - 1)))
        return false;
    const auto from = std::upper_bound(rows.begin(), middle, *middle, less);
    std::inplace_merge(from, middle, rows.end(), less);
    return true;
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
