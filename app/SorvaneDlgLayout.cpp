// The main dialog's controls kept at its edges as it is resized.
#include "app/SorvaneDlg.h"

#include <utility>
#include <vector>

void CSorvaneDlg::SetLayoutRules()
{
    std::vector<ResizeRule> rules;
    for (const ControlRow& row : Controls())
        if (row.followedEdges)
            rules.push_back({row.id, *row.followedEdges});
    m_resizer.SetRules(m_window, std::move(rules));
}

void CSorvaneDlg::LayoutControls()
{
    m_resizer.Apply();
}

bool CSorvaneDlg::OnSizingFrame()
{
    LayoutControls();
    // The platform's default handling, which leaves the drag rectangle as it
    // is, runs as well.
    return false;
}
