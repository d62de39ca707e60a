#pragma once
// The order in which the dialog lists the found files: by their paths as the
// collation orders them (of paths alike the later found first) until the
// user chooses a column, then by that
// column, ascending or descending, files that tie keeping their path order.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "search/FoundFiles.h"

enum class ResultColumn
{
    Name,
    Folder,
    Size,
    Modified,
};

struct ResultSort
{
    // None: by path.
    std::optional<ResultColumn> column;
    bool descending = false;
};

// How texts (paths, names, folders) are ordered.
class ITextCollation
{
public:
    virtual ~ITextCollation() = default;
    // Less than 0, 0 or more than 0 as a sorts before, with or after b.
    virtual int Compare(std::string_view a, std::string_view b) const = 0;
};

class CResultOrder
{
public:
    CResultOrder(const CFoundFiles& files, const ITextCollation& collation) : m_files(files), m_collation(collation) {}

    void Clear();
    // Places the files from the first not yet placed to the last that files
    // holds, each where the order wants it. True when a row already shown
    // has moved (a new file came before it); false when all came after.
    bool PlaceNew();
    void SortBy(ResultSort sort);
    const ResultSort& Sort() const { return m_sort; }

    size_t Count() const { return m_byPath.size(); }
    // The file (its index in files) shown in row.
    uint32_t FileAt(size_t row) const { return Rows()[row]; }
    // The rows that show the given files, ascending.
    std::vector<size_t> RowsOf(const std::vector<uint32_t>& files) const;

private:
    const std::vector<uint32_t>& Rows() const { return m_sort.column ? m_sorted : m_byPath; }
    bool PathLess(uint32_t a, uint32_t b) const;
    bool ColumnLess(uint32_t a, uint32_t b) const;
    // The sign of comparing a's and b's values of the sort's column.
    int CompareColumn(uint32_t a, uint32_t b) const;
    void SortColumn();

    const CFoundFiles& m_files;
    const ITextCollation& m_collation;
    ResultSort m_sort;
    // Every placed file by path, and by the sort's column when it has one.
    std::vector<uint32_t> m_byPath;
    std::vector<uint32_t> m_sorted;
};
