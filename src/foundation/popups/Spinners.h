// What the two loading dialogs share.
#pragma once

#include "engine/ui/Handles.h"

#include <cmath>

/// Turns a loading dialog's spinner clockwise by one frame's worth.
inline void TurnSpinner(const ui::Image& spinner) {
    constexpr double kDegreesPerFrame = -6;
    spinner.SetRotation(std::fmod(spinner.Rotation() + kDegreesPerFrame, 360));
}
