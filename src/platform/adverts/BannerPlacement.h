// The sizes and places that a banner can be given.
#pragma once

namespace platform {

enum class AdSize {
    Standard,   ///< 320 x 50 points.
    FullBanner, ///< 468 x 60 points.
    Adaptive,   ///< As wide as the screen.
};

enum class AdPosition { Top, Bottom };

} // namespace platform
