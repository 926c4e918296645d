/*
 * Works out columns, spacing and end room from the screen's ratio, treating anything below
 * kTabletRatio as a tablet.
 */
#include "themes/picker/lists/GridMetrics.h"

#include <algorithm>

namespace {

constexpr double kReferenceRatio = 2;
/// A tablet's columns stand further apart, the more so when it is upright and has fewer of them.
constexpr double kTabletSpacingPortrait = 30;
constexpr double kTabletSpacingLandscape = 20;

} // namespace

std::optional<int> GridMetrics::Columns(double ratio, bool landscape) const {
    // Exactly 1.5 still counts as a phone.
    if (ratio >= kTabletRatio)
        return std::nullopt;
    return landscape ? tabletColumnsLandscape : tabletColumnsPortrait;
}

std::optional<double> GridMetrics::ColumnSpacing(double ratio, bool landscape) {
    if (ratio >= kTabletRatio)
        return std::nullopt;
    return landscape ? kTabletSpacingLandscape : kTabletSpacingPortrait;
}

double GridMetrics::Tail(double ratio, bool landscape) const {
    const auto byShape = [ratio](double tall, double phone, double tablet) {
        return ratio > kReferenceRatio ? tall : ratio >= kTabletRatio ? phone : tablet;
    };
    // The base tail holds at ratio 2 and is corrected by the distance from it. For kColorsGrid at
    // 1.6, landscape gives 105 - 0.4 * 110 = 61 and portrait 60 + 0.125 * 600 = 135.
    const double tail =
        landscape ? tailLandscape + (ratio - kReferenceRatio) * byShape(150, 110, 140)
                  : tailPortrait + (1 / ratio - 1 / kReferenceRatio) * byShape(550, growthPhone, growthTablet);
    // kColorsGrid in landscape at 1.2 would give 105 - 0.8 * 140 = -7, which becomes 0.
    return std::max(tail, 0.0);
}
