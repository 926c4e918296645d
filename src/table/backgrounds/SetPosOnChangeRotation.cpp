/*
 * Polls the screen's shape and moves the transform only when that differs from the last shape
 * applied, so between turns nothing here touches the position.
 */
#include "table/backgrounds/SetPosOnChangeRotation.h"

#include "table/backgrounds/Stage.h"

namespace {

SetPosOnChangeRotation::ORIENTATION ScreenOrientation() {
    using enum SetPosOnChangeRotation::ORIENTATION;
    return stage::IsPortrait() ? PORTRAIT : LANDSCAPE;
}

} // namespace

void SetPosOnChangeRotation::Start() {
    constexpr double kFirstCheck = 0.5;
    constexpr double kCheckPeriod = 0.2;
    // Placing it at once also sets precOrientation, which the first check, half a second later,
    // compares with.
    MoveFor(ScreenOrientation());
    InvokeRepeating("CheckOreintation", kFirstCheck, kCheckPeriod, &SetPosOnChangeRotation::CheckOreintation);
}

void SetPosOnChangeRotation::CheckOreintation() {
    if (ScreenOrientation() != precOrientation)
        MoveFor(ScreenOrientation());
}

void SetPosOnChangeRotation::MoveFor(ORIENTATION orientation) {
    precOrientation = orientation;
    SetLocalPosition(orientation == ORIENTATION::PORTRAIT ? posPortrait : posLandscape);
}
