#pragma once
// A list box of a dialog.
#include "framework/ui/Control.h"

#include <cstddef>
#include <string>
#include <vector>

class CListBox : public CControl
{
public:
    int GetSelCount() const;
    // The text of the entry at index; false when there is none.
    bool GetEntry(int index, std::string& text) const;
    // Texts of the selected entries, in list order; empty when none are selected.
    std::vector<std::string> GetSelectedEntries() const;
    // Selects every entry of a multiple-selection list.
    void SelectAll() const;
    void ResetContent() const;
    // Adds count NUL-terminated texts, packed one after the other in
    // texts[0, size), to a sorting list, in its order, with its redraw off
    // meanwhile.
    void AddSortedBatch(const char* texts, size_t size, int count) const;
};
