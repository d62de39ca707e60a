#pragma once
// The rows of one of the dialog's tables, for a range-for; the table itself
// is a static array, so its length is stated nowhere but in its rows.

template <typename Row>
struct TableRows
{
    const Row* first;
    const Row* last;
    const Row* begin() const { return first; }
    const Row* end() const { return last; }
};
