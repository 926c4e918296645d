/*
 * Turns the proportions of the screen into card factors, a camera angle and x positions for the
 * piles. ScreenShape::Current() takes a snapshot of the screen, and the other methods compute from
 * that snapshot without changing it. TableGeometry places almost everything through Column(),
 * which stretches a scale of seven columns between the outer tableau piles. Right-handed play puts
 * the stock on the right and the foundations on the left; left-handed play mirrors them.
 */
#include "table/layout/TableGeometry.h"

#include "engine/Screen.h"
#include "engine/world/Camera.h"
#include "foundation/Constants.h"
#include "foundation/Util.h"

#include <cmath>

namespace {

constexpr float kLastColumn = 6;
/// On landscape screens squatter than this, the camera comes closer.
constexpr float kSquatRatio = 1.55f;
/// In landscape, the outer column beside the tableau is this many columns away from it.
constexpr float kFlank = 2.5f;
/// The stock and the waste come nearer to leave room for the fan of three.
constexpr float kFlankBeforeFan = 1.9f;
/// In portrait, the fan of three starts this far to the right of its column.
constexpr float kFanIndent = 0.25f;

bool IsNear(float value, float target, float tolerance) {
    return std::abs(value - target) < tolerance;
}

/// The tuned factors for the usual families of screens; other shapes take the deviation as it is.
float LandscapeCorrection(float deviation, float longRatio) {
    // At a ratio of 2 this equals the deviation itself.
    const float base = 2 * deviation / longRatio;
    if (longRatio > 2.05f) {
        // Ratios up to 2.05 never get here, so this covers 2.05 to about 2.13, and the next test
        // carries on to about 2.33.
        if (IsNear(longRatio, 2.05f, 0.08f))
            return base * 1.12f;
        return IsNear(longRatio, 2.23f, 0.1f) ? base * 1.18f : deviation;
    }
    if (IsNear(longRatio, 1.6f, 0.1f))
        return base * 0.76f;
    // The range around 1.6 is already taken, which leaves about 1.13 to 1.5: a 4:3 screen gets
    // 0.62, a ratio of 1.45 gets 0.7.
    if (IsNear(longRatio, 1.33f, 0.2f))
        return base * (longRatio < 1.38f ? 0.62f : 0.7f);
    return deviation;
}

float PortraitCorrection(float deviation, float shortRatio) {
    const float base = deviation / 2 / shortRatio;
    if (shortRatio <= 0.415f)
        return base * 1.2f;
    if (shortRatio < 0.45f)
        return base * 1.1f;
    if (shortRatio <= 0.5f)
        return base;
    if (IsNear(shortRatio, 0.54f, 0.1f))
        return base * 1.05f;
    return IsNear(shortRatio, 0.75f, 0.1f) ? base * 1.3f : deviation;
}

bool IsTabletUpright(const ScreenShape& shape) {
    return shape.isPortrait && shape.shortRatio > 0.7f;
}

} // namespace

ScreenShape ScreenShape::Current() {
    Util::EnsureAspectRatio();
    return {engine::Screen::Current().Height() > engine::Screen::Current().Width(), Constants::RATIO_SCREEN_LANDSCAPE,
            Constants::RATIO_SCREEN_PORTRAIT};
}

// For a portrait reference of 1080 by 1920 and a screen with a long ratio of 2, this gives 1.78 -
// 2 + 1 = 0.78.
float ScreenShape::DeviationFrom(QSizeF reference) const {
    return float(reference.height() / reference.width()) - (isPortrait ? longRatio : shortRatio) + 1;
}

float ScreenShape::CorrectionRatio(float deviation) const {
    return isPortrait ? PortraitCorrection(deviation, shortRatio) : LandscapeCorrection(deviation, longRatio);
}

float ScreenShape::FieldOfView() const {
    if (isPortrait)
        return shortRatio > 0.65f ? 66.5f : world::Camera::kDefaultFieldOfView;
    if (longRatio < kSquatRatio)
        return 56;
    return longRatio > 2.38f ? 58.3f : world::Camera::kDefaultFieldOfView;
}

float TableGeometry::Column(float index) const {
    // Nothing is clamped: with left at -3 and right at 3, column 1 lies at -2 and column 8.5 at
    // 5.5, outside the tableau.
    return left + (right - left) / kLastColumn * index;
}

float TableGeometry::FoundationX(int order) const {
    if (shape.isPortrait)
        return Column(rightHand ? float(order) : kLastColumn - float(order));
    // In landscape, orders 0 and 2 share one column and 1 and 3 the next: -2.5 and -1.5 for the
    // right hand, 7.5 and 8.5 for the left.
    const float firstOfPair = rightHand ? -kFlank : kLastColumn + kFlank - 1;
    return Column(firstOfPair + float(order % 2));
}

float TableGeometry::StockX() const {
    if (shape.isPortrait)
        return rightHand ? right : left;
    return Column(rightHand ? kLastColumn + (drawOne ? kFlank : kFlankBeforeFan) : -kFlank);
}

float TableGeometry::WasteX() const {
    if (!shape.isPortrait)
        return StockX();
    if (!rightHand)
        return Column(1);
    // One card lies in column 5, next to the stock in column 6. A fan of three starts at column 4
    // and spreads towards the stock.
    return drawOne ? Column(kLastColumn - 1) : Column(kLastColumn - 2) + kFanIndent;
}

float TableGeometry::StockXAfterHandChange() const {
    if (!shape.isPortrait)
        return Column(rightHand ? kLastColumn + kFlank : -kFlank);
    const float inset = IsTabletUpright(shape) ? 0.3f : 0;
    return rightHand ? right - inset : left + inset;
}

float TableGeometry::WasteXAfterHandChange() const {
    if (shape.isPortrait) {
        const bool isTablet = IsTabletUpright(shape);
        return rightHand ? Column(kLastColumn - 2) + (isTablet ? 0.1f : kFanIndent) : Column(1) + (isTablet ? 0.4f : 0);
    }
    // Only a squat screen with a fan on the right pulls the waste in, to column 8 instead of 8.5.
    const bool fanNeedsRoom = rightHand && !drawOne && shape.longRatio < kSquatRatio;
    return fanNeedsRoom ? Column(kLastColumn + 2) : StockXAfterHandChange();
}

float TableGeometry::RowSpread() const {
    const float ratio = shape.longRatio;
    if (shape.isPortrait || (ratio >= 1.7f && ratio <= 2))
        return 0;
    // A ratio of 2.2 gives 1.1 * 0.2 = 0.22, and 1.4 gives 0.7 * -0.45 = -0.315.
    const float share = ratio > 2 ? 0.2f : ratio < 1.5f ? -0.45f : -0.25f;
    return ratio / 2 * share;
}

float TableGeometry::TextLift() const {
    // Zero on a 2:1 screen either way up; a landscape ratio of 2.2 gives -0.18, which moves the
    // texts down.
    return 0.9f * (shape.isPortrait ? shape.shortRatio - 0.5f : 2 - shape.longRatio);
}
