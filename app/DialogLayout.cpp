#include "app/SorvaneDlg.h"

#include "res/resource.h"

void CSorvaneDlg::SetLayoutRules()
{
    m_resizer.SetRules(m_window, {
                                     {IDC_FOLDER, FollowedEdges::Right},
                                     {IDC_NAME_PATTERN, FollowedEdges::Right},
                                     {IDC_SEARCH_TEXT, FollowedEdges::Right},
                                     {IDC_RESULTS, FollowedEdges::RightAndBottom},
                                     {IDC_STATUS, FollowedEdges::Right},
                                 });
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
