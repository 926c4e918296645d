// Named ways to anchor a rectangle in its parent.
#pragma once

namespace ui {
class Rect;
}

namespace RectTransformExtensions {

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    BottomStretch,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

/// Moves the rectangle to the offsets and gives it the preset's anchors. BottomStretch leaves the anchors as they are.
void SetAnchor(const ui::Rect& rect, AnchorPresets allign, int offsetX, int offsetY);

} // namespace RectTransformExtensions

using RectTransformExtensions::AnchorPresets;
