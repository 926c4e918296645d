/*
 * Turns a named preset into a pair of anchor points by table lookup and applies it to a rectangle.
 */
#include "foundation/RectTransformExtensions.h"

#include "engine/ui/Handles.h"

#include <map>

namespace {

using enum AnchorPresets;

/// Each preset's minimum and maximum anchor.
const std::map<AnchorPresets, std::pair<QPointF, QPointF>> kAnchors{
    {TopLeft, {{0, 1}, {0, 1}}},
    {TopCenter, {{0.5, 1}, {0.5, 1}}},
    {TopRight, {{1, 1}, {1, 1}}},
    {MiddleLeft, {{0, 0.5}, {0, 0.5}}},
    {MiddleCenter, {{0.5, 0.5}, {0.5, 0.5}}},
    {MiddleRight, {{1, 0.5}, {1, 0.5}}},
    {BottomLeft, {{0, 0}, {0, 0}}},
    {BottonCenter, {{0.5, 0}, {0.5, 0}}},
    {BottomRight, {{1, 0}, {1, 0}}},
    {VertStretchLeft, {{0, 0}, {0, 1}}},
    {VertStretchRight, {{1, 0}, {1, 1}}},
    {VertStretchCenter, {{0.5, 0}, {0.5, 1}}},
    {HorStretchTop, {{0, 1}, {1, 1}}},
    {HorStretchMiddle, {{0, 0.5}, {1, 0.5}}},
    {HorStretchBottom, {{0, 0}, {1, 0}}},
    {StretchAll, {{0, 0}, {1, 1}}},
};

} // namespace

// Anchors are fractions of the parent with 1 at the top: TopRight puts both at (1, 1), while
// HorStretchTop runs from (0, 1) to (1, 1) and so spans the width.
void RectTransformExtensions::SetAnchor(const ui::Rect& rect, AnchorPresets allign, int offsetX, int offsetY) {
    rect.SetAnchoredPosition(QPoint(offsetX, offsetY));
    // BottomStretch has no row in the table, so the search must allow for a miss.
    if (const auto anchors = kAnchors.find(allign); anchors != kAnchors.end())
        rect.SetAnchors(anchors->second.first, anchors->second.second);
}
