#pragma once
// Keeping the stretchable controls of a resized dialog at its edges: one
// row per control says which of its edges follow the dialog's.
#include <windows.h>

#include <vector>

enum class FollowedEdges
{
    Right,
    RightAndBottom
};

struct ResizeRule
{
    int id;
    FollowedEdges edges;
};

// Moves the right edge of the dialog's control id to 6 pixels inside the
// dialog's client area; a control that has to shrink keeps at least 19 pixels
// of client width. A missing or hidden control is left alone.
void StretchToRightEdge(HWND dialog, int id);
// The same for the bottom edge and the client height.
void StretchToBottomEdge(HWND dialog, int id);

class CResizer
{
public:
    // Set once, when the dialog initialises.
    void SetRules(HWND dialog, std::vector<ResizeRule> rules);
    // Stretches the controls in the order of the rows, the right edge of a
    // row before its bottom edge.
    void Apply() const;

private:
    HWND m_dialog = nullptr;
    std::vector<ResizeRule> m_rules;
};
