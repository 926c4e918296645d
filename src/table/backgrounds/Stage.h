// The space in which the backgrounds are laid out: what the camera sees of the table at its usual field of view, with
// the origin in the middle. HandleBackgroundTable scales the stage so that it fills the screen however the camera
// zooms.
#pragma once

#include <QSizeF>

namespace stage {

inline constexpr float kHeight = 11.547F;

/// Drawing depths, all below the table's own.
enum Depth { kPicture = 100, kPattern = 200, kSky = 300, kScenery = 400, kDrifting = 500, kAwning = 600 };

bool IsPortrait();
QSizeF Size(bool isPortrait);

} // namespace stage
