#include "themes/picker/lists/GridMetrics.h"

#include <algorithm>

namespace {

constexpr double kReferenceRatio = 2;

} // namespace

std::optional<int> GridMetrics::Columns(double ratio, bool landscape) const {
    if (ratio >= kTabletRatio)
        return std::nullopt;
    return landscape ? tabletColumnsLandscape : tabletColumnsPortrait;
}

double GridMetrics::Tail(double ratio, bool landscape) const {
    const auto byShape = [ratio](double tall, double phone, double tablet) {
        return ratio > kReferenceRatio ? tall : ratio >= kTabletRatio ? phone : tablet;
    };
    const double tail =
        landscape ? tailLandscape + (ratio - kReferenceRatio) * byShape(150, 110, 140)
                  : tailPortrait + (1 / ratio - 1 / kReferenceRatio) * byShape(550, growthPhone, growthTablet);
    return std::max(tail, 0.0);
}
